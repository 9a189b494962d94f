import QtQuick
import net.quvera.shell
import net.quvera.history
import net.quvera.chat

// The user script of the WhatsApp test (loaded by the client with --script; the test fills in the
// placeholders). It works the views as a user does, through their controls, and writes what they
// show as lines "whatsapp-probe: ..." to the client's log, which the test reads:
// - first run: the history's WhatsApp tab lists the demo's conversations; Anna Berger's opens with
//   the photo's preview (screenshots at 1280x720 and 1920x1080); a text and a file go out from its
//   input line; the Sales team opened from the roster is the team to write as, its WhatsApp tab
//   shows the conversation the simulator pushed, and the team view opened again shows it again;
//   the roster header's link opens the template popup, where a name typed as the number proposes
//   the entry's number, whose second page (placeholders, bold preview) is shot too, and sends the
//   template as that team; Mia Huber's unhandled conversation
//   is opened, which marks it handled.
// - second run, on the same user directory: Mia Huber's conversation shows handled in the list and
//   in its pane, and opening it asks for no mark (a text sent behind is the test's marker).
// A step that does not get done within a minute ends the script with "whatsapp-probe: stuck at".
Item {
    id: probe

    readonly property string phase: "@PHASE@"
    readonly property string shots: "@SHOTS@"
    readonly property string fileToSend: "@FILE@"
    readonly property string anna: "Anna Berger"
    readonly property string mia: "Mia Huber"

    property bool pressed: false
    property int step: 0
    property double stepStarted: Date.now()
    property bool finished: false
    // What the step at hand saw last, told when it gets stuck.
    property string seen: ""
    property int shotsPending: 0
    property var steps: []

    function say(text) {
        console.info("whatsapp-probe: " + text);
    }
    function mainForm() {
        return Window.window ? Window.window.mainForm : null;
    }
    // The first shown item of that object name below item (popups included: they live in the
    // window's overlay beside its content).
    function find(name, item) {
        if (item === undefined) {
            const form = mainForm();
            item = form && form.contentItem ? (form.contentItem.parent || form.contentItem) : null;
        }
        if (!item || !item.visible)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(name, item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
    // The delegates of a list view that show a journal entry.
    function rowsOf(list) {
        const rows = [];
        if (!list)
            return rows;
        const items = list.contentItem.children;
        for (let i = 0; i < items.length; ++i) {
            if (items[i].entry !== undefined && items[i].entry !== null && items[i].visible)
                rows.push(items[i]);
        }
        return rows;
    }
    function rowOf(list, displayName) {
        const rows = rowsOf(list);
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].entry.displayName === displayName)
                return rows[i];
        }
        return null;
    }
    // The texts of the open conversation's rows, oldest first.
    function conversationTexts(pane) {
        const list = find("whatsappConversation", pane);
        const texts = [];
        if (!list)
            return texts;
        const items = list.contentItem.children;
        const rows = [];
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === "whatsappRow" && items[i].entry)
                rows.push(items[i]);
        }
        rows.sort((a, b) => a.y - b.y);
        for (let i = 0; i < rows.length; ++i)
            texts.push(rows[i].entry.msg);
        return texts;
    }
    function resize(width, height) {
        const form = mainForm();
        form.x = 0;
        form.y = 0;
        form.width = width;
        form.height = height;
    }
    // Saves the window (with its popups) as shown now, on the window's own colour where no item
    // draws (a grab leaves those parts transparent).
    function shoot(name) {
        const form = mainForm();
        const root = form.contentItem.parent || form.contentItem;
        const backdrop = Qt.createQmlObject("import QtQuick; Rectangle { z: -1000 }", root);
        backdrop.width = root.width;
        backdrop.height = root.height;
        backdrop.color = form.color;
        ++shotsPending;
        const path = shots + "/" + name + "-" + form.width + "x" + form.height + ".png";
        const grabbed = root.grabToImage(result => {
            say((result.saveToFile(path) ? "shot " : "shot failed ") + path);
            backdrop.destroy();
            --shotsPending;
        });
        if (!grabbed) {
            say("shot failed " + path);
            backdrop.destroy();
            --shotsPending;
        }
    }
    // Scrolls the conversation list that holds item so that item's row shows whole, as a user
    // scrolls up to it.
    function scrollTo(item) {
        let row = item;
        while (row && row.objectName !== "whatsappRow")
            row = row.parent;
        let list = row;
        while (list && list.objectName !== "whatsappConversation")
            list = list.parent;
        if (row && list)
            list.contentY = Math.max(list.originY, row.y - 8);
    }
    function openHistoryMessages() {
        MainFormController.openView("JournalView", "");
        const tab = find("messagesTab");
        if (!tab)
            return false;
        tab.clicked();
        return JournalController.journalMode === 1;
    }

    readonly property var firstRun: [
        // Online, the window at the first size.
        ["online", () => {
            if (CurrentAccount.connectionState !== 10)
                return false;
            resize(1280, 720);
            return true;
        }],
        ["history's WhatsApp tab", () => openHistoryMessages()],
        // The demo's conversations, once the two live messages are in.
        ["conversations", () => {
            const list = find("journalList");
            const rows = rowsOf(list);
            const annaRow = rowOf(list, anna);
            const miaRow = rowOf(list, mia);
            if (!annaRow || !miaRow || annaRow.entry.whatsappMessage !== "Could you send me a replacement?"
                    || miaRow.entry.whatsappMessage !== "It should read Hauptstrasse 5, 1010 Wien.")
                return false;
            const names = rows.map(row => row.entry.displayName !== "" ? row.entry.displayName : row.entry.number);
            names.sort();
            say("conversations " + names.join(", "));
            say("unhandled " + miaRow.entry.displayName + " " + (miaRow.entry.handled <= 0));
            return true;
        }],
        // Anna Berger's conversation with the photo she sent.
        ["Anna's conversation", () => {
            const row = rowOf(find("journalList"), anna);
            if (!row)
                return false;
            row.clicked();
            return WhatsappController.selectedEntry.item !== null
                && WhatsappController.selectedEntry.item.displayName === anna;
        }],
        ["the photo's preview", () => {
            const pane = find("journalWhatsappDetails");
            const image = find("whatsappPreviewImage", pane);
            seen = !pane ? "no pane"
                 : !image ? (find("whatsappAssetPreview", pane) ? "an attachment without its image" : "no attachment")
                          + ", pane " + pane.width + "x" + pane.height
                 : "image status " + image.status + ", " + image.width + "x" + image.height
                   + ", source " + image.sourceSize.width + "x" + image.sourceSize.height;
            if (!image || image.status !== Image.Ready || image.height <= 0)
                return false;
            say("preview " + image.sourceSize.width + "x" + image.sourceSize.height);
            scrollTo(image);
            return true;
        }],
        ["the pane at the small size", () => {
            shoot("whatsapp-pane");
            return true;
        }],
        ["the pane at the large size", () => {
            if (shotsPending > 0)
                return false;
            // Back to the end, as the user does with the button that shows once the list is not there.
            const down = find("scrollDown", find("journalWhatsappDetails"));
            if (down)
                down.clicked();
            if (!WhatsappController.autoScroll)
                return false;
            if (mainForm().width !== 1920) {
                resize(1920, 1080);
                return false;
            }
            const image = find("whatsappPreviewImage", find("journalWhatsappDetails"));
            if (!image || image.status !== Image.Ready)
                return false;
            shoot("whatsapp-pane");
            return true;
        }],
        // A text from the input line, then a file.
        ["a text", () => {
            if (shotsPending > 0)
                return false;
            const pane = find("journalWhatsappDetails");
            const input = find("whatsappInput", pane);
            const send = find("whatsappSend", pane);
            if (!input || !send)
                return false;
            input.text = "We will send a new box today.";
            send.clicked();
            return true;
        }],
        ["the text's echo", () => {
            const texts = conversationTexts(find("journalWhatsappDetails"));
            if (texts[texts.length - 1] !== "We will send a new box today.")
                return false;
            say("sent text");
            return WhatsappController.handleFilePaste([Qt.url("file://" + fileToSend)]);
        }],
        ["a file", () => {
            const pane = find("journalWhatsappDetails");
            const preview = find("whatsappFilePreview", pane);
            const input = find("whatsappInput", pane);
            const send = find("whatsappSend", pane);
            if (!preview || !input || !send)
                return false;
            input.text = "The delivery note";
            send.clicked();
            return true;
        }],
        ["the file's echo", () => {
            const texts = conversationTexts(find("journalWhatsappDetails"));
            if (texts[texts.length - 1] !== "The delivery note")
                return false;
            say("sent file");
            return true;
        }],
        // The Sales team from the roster: its WhatsApp tab and the conversation the simulator pushed.
        ["the team", () => {
            MainFormController.openRosterEntry("queues/queue-1");
            return find("teamWhatsappTab") !== null;
        }],
        ["the team's WhatsApp tab", () => {
            say("selected team " + WhatsappController.selectedTeam);
            find("teamWhatsappTab").clicked();
            return JournalController.journalMode === 1;
        }],
        ["the team's conversations", () => {
            const list = find("teamCalls");
            const row = rowOf(list, anna);
            seen = list ? "rows " + rowsOf(list).map(r => r.entry.displayName + "/" + r.entry.number).join(", ")
                          + " of " + list.count : "no list";
            if (!row)
                return false;
            const names = rowsOf(list).map(r => r.entry.displayName);
            names.sort();
            say("team conversations " + names.join(", "));
            row.clicked();
            return true;
        }],
        ["the team's pane", () => {
            const pane = find("teamWhatsappDetails");
            const partner = find("whatsappPartner", pane);
            // The newest rows: the simulator's echo of the file sent above.
            const texts = conversationTexts(pane);
            seen = partner ? partner.text + ": " + texts.join(" | ") : "no pane";
            if (!partner || texts.indexOf("The delivery note") < 0)
                return false;
            say("team pane " + partner.text);
            MainFormController.openView("JournalView", "");
            return true;
        }],
        ["the team again", () => {
            if (find("teamCalls") !== null || find("journalList") === null)
                return false;
            MainFormController.openRosterEntry("queues/queue-1");
            return true;
        }],
        ["the team's pane again", () => {
            const pane = find("teamWhatsappDetails");
            const partner = find("whatsappPartner", pane);
            if (!partner)
                return false;
            say("team pane again " + partner.text);
            return true;
        }],
        // The template popup from the roster header's link.
        ["the template popup", () => {
            const link = find("newWhatsappChatLink");
            if (!link)
                return false;
            link.linkActivated("whatsapp");
            return find("closeWhatsappPopup") !== null;
        }],
        // A name typed into the number field proposes the entry's number; a click takes it.
        ["the number proposals", () => {
            const number = find("whatsappNumber");
            if (!number)
                return false;
            if (number.text !== "Sommer") {
                number.forceActiveFocus();
                number.text = "Sommer";
                number.textEdited();
            }
            const proposal = find("numberProposal");
            if (!proposal)
                return false;
            say("proposed " + proposal.contentItem.text);
            proposal.clicked();
            say("proposal taken " + number.text);
            return true;
        }],
        ["the templates", () => {
            const preview = find("whatsappTemplatePreview");
            const number = find("whatsappNumber");
            if (!preview || preview.text === "" || !number)
                return false;
            number.text = "+4915112345678";
            number.textEdited();
            const next = find("whatsappContinue");
            if (!next || !next.enabled)
                return false;
            next.clicked();
            return true;
        }],
        ["the placeholders", () => {
            const filled = find("whatsappFilledPreview");
            const field = find("whatsappPlaceholder");
            if (!filled || !field)
                return false;
            field.text = "Ms Berger";
            field.textEdited();
            say("filled " + filled.text);
            shoot("whatsapp-template");
            return true;
        }],
        ["the popup at the small size", () => {
            if (shotsPending > 0)
                return false;
            if (mainForm().width !== 1280) {
                resize(1280, 720);
                return false;
            }
            if (!find("whatsappFilledPreview"))
                return false;
            shoot("whatsapp-template");
            return true;
        }],
        ["the template sent", () => {
            if (shotsPending > 0)
                return false;
            const send = find("whatsappSendTemplate");
            if (!send || !send.enabled)
                return false;
            say("template team " + WhatsappController.selectedTeam);
            send.clicked();
            return true;
        }],
        ["the popup closed", () => find("closeWhatsappPopup") === null],
        // Mia Huber's unhandled conversation, opened from the history.
        ["Mia's conversation", () => {
            if (!openHistoryMessages())
                return false;
            const row = rowOf(find("journalList"), mia);
            if (!row)
                return false;
            row.clicked();
            const entry = WhatsappController.selectedEntry.item;
            return entry !== null && entry.displayName === mia;
        }],
        ["Mia's conversation handled", () => {
            const entry = WhatsappController.selectedEntry.item;
            const badge = find("whatsappUnhandledBadge", find("journalWhatsappDetails"));
            if (entry.handled <= 0 || badge !== null)
                return false;
            say("opened " + entry.name);
            return true;
        }]
    ]

    readonly property var secondRun: [
        ["online", () => {
            if (CurrentAccount.connectionState !== 10)
                return false;
            resize(1280, 720);
            return true;
        }],
        ["history's WhatsApp tab", () => openHistoryMessages()],
        ["Mia's conversation in the list", () => {
            const row = rowOf(find("journalList"), mia);
            if (!row)
                return false;
            say("listed " + row.entry.name + " handled " + (row.entry.handled > 0));
            row.clicked();
            return WhatsappController.selectedEntry.item !== null;
        }],
        ["Mia's pane", () => {
            const pane = find("journalWhatsappDetails");
            const texts = conversationTexts(pane);
            if (texts.indexOf("It should read Hauptstrasse 5, 1010 Wien.") < 0)
                return false;
            const list = find("whatsappConversation", pane);
            const marks = [];
            const items = list.contentItem.children;
            for (let i = 0; i < items.length; ++i) {
                const mark = items[i].objectName === "whatsappRow" ? find("whatsappHandled", items[i]) : null;
                if (mark)
                    marks.push(mark.icon);
            }
            say("badge " + (find("whatsappUnhandledBadge", pane) !== null));
            say("marks " + marks.join(", "));
            return true;
        }],
        // Once the pane had its chance to ask for marks, a text goes out behind them: the test
        // counts the marks the simulator got before it.
        ["a text behind the marks", () => {
            const pane = find("journalWhatsappDetails");
            const details = find("WhatsappDetailsView", pane);
            if (!details)
                return false;
            let timerSeen = false;
            for (const list of [details.data, details.contentData, details.resources]) {
                for (let i = 0; list && i < list.length; ++i) {
                    if (list[i] && list[i].objectName === "markTimer") {
                        timerSeen = true;
                        if (list[i].running)
                            return false;
                    }
                }
            }
            if (!timerSeen) {
                say("error at a text behind the marks: no mark timer");
                return false;
            }
            const input = find("whatsappInput", pane);
            const send = find("whatsappSend", pane);
            if (!input || !send)
                return false;
            input.text = "Thank you, the invoice is corrected.";
            send.clicked();
            return true;
        }]
    ]

    Component.onCompleted: steps = phase === "again" ? secondRun : firstRun

    // Signs in once the client asks for it, as the demo's user script does.
    Timer {
        interval: 300
        repeat: true
        running: !probe.pressed
        onTriggered: {
            const signedOut = CurrentAccount.connectionState === 2 || CurrentAccount.connectionState === 6;
            const view = LoginController.view;
            if (signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                probe.say("pressing Sign in");
                probe.pressed = true;
                LoginController.onNextState();
            }
        }
    }

    Timer {
        interval: 250
        repeat: true
        running: !probe.finished && probe.steps.length > 0
        onTriggered: {
            const [name, run] = probe.steps[probe.step];
            let done = false;
            try {
                done = run();
            } catch (error) {
                probe.say("error at " + name + ": " + error);
            }
            if (done) {
                probe.seen = "";
                probe.step += 1;
                probe.stepStarted = Date.now();
                if (probe.step === probe.steps.length) {
                    probe.finished = true;
                    probe.say("done");
                }
            } else if (Date.now() - probe.stepStarted > 60000) {
                probe.finished = true;
                probe.say("stuck at " + name + (probe.seen !== "" ? " (" + probe.seen + ")" : ""));
            }
        }
    }
}
