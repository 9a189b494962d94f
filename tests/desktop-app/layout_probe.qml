import QtQuick
import net.quvera.shell

// The user script of the layout test (loaded by the client with --script; the test fills in the
// placeholders). With the window filling the screen it opens, as a user does, every navigation
// entry, every Settings page and the main popups and drawers, lets each settle and walks the
// visible item tree of the window. It writes each fault it finds as a line
// "layout-probe: fault <view> | <object path> | <what>" to the client's log, which the test reads:
// - a text that is elided or cut off, with no tooltip holding the whole text and no details view
//   declared for it (a delegate's property detailsShowWholeText), a field whose value does not fit,
//   a wrapped text that has to break a word;
// - a control that lies partly outside the window, that a container cuts off (other than a list
//   scrolled part of the way), or that a sibling drawn after it covers;
// - a text whose colour has a contrast ratio under 3:1 against the filled items behind it.
// With a folder for screenshots it saves the window as each view shows. The line
// "layout-probe: window <x> <y> <width> <height> screen <width> <height>" tells where the window
// started; "layout-probe: done" ends the walk, "layout-probe: stuck at <step>" a step that did not
// get done within 20 s ("skipped" a page that this client does not offer).
Item {
    id: probe

    readonly property string shots: "@SHOTS@"
    // The walk's name (its screen size, and its language where not English): the screenshots' prefix.
    readonly property string walkName: "@NAME@"

    property bool pressed: false
    property int step: 0
    property int settled: 0
    property double stepStarted: Date.now()
    property bool finished: false
    property string seen: ""
    property int shotsPending: 0
    property int faults: 0
    property var reported: ({})
    property var metrics: null
    property bool dialled: false

    // The connected call's transfer field open with a colleague's extension typed in.
    function transferOpen() {
        const row = find("callRow");
        const transfer = row ? find("transferButton", row) : null;
        if (!transfer)
            return false;
        if (!row.showTransfer)
            transfer.clicked();
        const field = find("transferField", row);
        if (!field)
            return false;
        if (field.text !== "203")
            field.text = "203";
        return row.showTransfer;
    }

    function say(text) {
        console.info("layout-probe: " + text);
    }
    function mainForm() {
        return Window.window ? Window.window.mainForm : null;
    }
    function rootItem() {
        const form = mainForm();
        return form && form.contentItem ? (form.contentItem.parent || form.contentItem) : null;
    }
    // The first shown item of that object name below item (popups included: they live in the
    // window's overlay beside its content).
    function find(name, item) {
        if (item === undefined)
            item = rootItem();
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
    function findPrefix(prefix, item) {
        if (item === undefined)
            item = rootItem();
        if (!item || !item.visible)
            return null;
        if (item.objectName.startsWith(prefix))
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findPrefix(prefix, item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
    function mainLayout() {
        const loader = find("layoutLoader") || find("nextLayoutLoader");
        return loader ? loader.item : null;
    }
    function clickNav(name) {
        const entry = find("nav" + name);
        if (!entry)
            return false;
        entry.clicked();
        return true;
    }
    // Closes every open popup and drawer: those declared in an item (its resources) and those
    // that a loader made.
    function closePopups(item) {
        if (item === undefined) {
            MainFormController.closePopup();
            item = rootItem();
        }
        if (!item)
            return;
        const owned = [];
        const resources = item.resources || [];
        for (let i = 0; i < resources.length; ++i)
            owned.push(resources[i]);
        if (item.item !== undefined && item.status !== undefined && item.item)
            owned.push(item.item);
        for (const popup of owned) {
            if (popup && popup.opened === true && typeof popup.close === "function")
                popup.close();
        }
        for (let i = 0; i < item.children.length; ++i)
            closePopups(item.children[i]);
    }

    // ------------------------------------------------------------------ the walk

    function typeName(item) {
        let text = String(item);
        text = text.substring(0, text.indexOf("(") > 0 ? text.indexOf("(") : text.length);
        return text.replace(/_QMLTYPE_\d+$/, "").replace(/_QML_\d+$/, "").replace(/^QQuick/, "");
    }
    // The item's path: the object names of its named ancestors, then the unnamed ones after the
    // last named one as Type#index.
    function pathOf(item) {
        const parts = [];
        let anonymous = true;
        for (let it = item; it && it.parent; it = it.parent) {
            if (it.objectName !== "") {
                parts.unshift(it.objectName);
                anonymous = false;
            } else if (anonymous) {
                const index = Array.prototype.indexOf.call(it.parent.children, it);
                parts.unshift(typeName(it) + "#" + index);
            }
        }
        return parts.join("/");
    }
    function fault(view, item, what) {
        const key = view + "|" + pathOf(item) + "|" + what;
        if (reported[key])
            return;
        reported[key] = true;
        ++faults;
        say("fault " + view + " | " + pathOf(item) + " | " + what);
    }

    function isText(item) {
        return item.truncated !== undefined && item.elide !== undefined && item.lineCount !== undefined;
    }
    function isInput(item) {
        return item.cursorPosition !== undefined && item.echoMode !== undefined && item.selectByMouse !== undefined;
    }
    function isRectangle(item) {
        return item.radius !== undefined && item.border !== undefined && item.color !== undefined
            && item.font === undefined;
    }
    function isControl(item) {
        return item.background !== undefined && item.contentItem !== undefined && item.padding !== undefined
            && (item.pressed !== undefined || item.currentIndex !== undefined || item.placeholderText !== undefined);
    }
    function isFlickable(item) {
        return item.contentY !== undefined && item.flicking !== undefined;
    }
    function scrolls(flickable) {
        return flickable.contentHeight > flickable.height + 1 || flickable.contentWidth > flickable.width + 1;
    }
    function paintOrder(children) {
        const list = [];
        for (let i = 0; i < children.length; ++i)
            list.push({ "item": children[i], "index": i });
        list.sort((a, b) => a.item.z !== b.item.z ? a.item.z - b.item.z : a.index - b.index);
        return list.map(entry => entry.item);
    }
    function windowRect(item) {
        const at = item.mapToItem(null, 0, 0);
        return { "x": at.x, "y": at.y, "w": item.width, "h": item.height };
    }
    function intersect(a, b) {
        const x = Math.max(a.x, b.x);
        const y = Math.max(a.y, b.y);
        const right = Math.min(a.x + a.w, b.x + b.w);
        const bottom = Math.min(a.y + a.h, b.y + b.h);
        return { "x": x, "y": y, "w": Math.max(0, right - x), "h": Math.max(0, bottom - y) };
    }
    function opacityOf(item) {
        let opacity = 1;
        for (let it = item; it; it = it.parent)
            opacity *= it.opacity;
        return opacity;
    }
    function isEnabled(item) {
        return item.enabled !== false;
    }

    // A text with its whole text in a tooltip beside it, or in a details view that its delegate
    // declares.
    function wholeTextReachable(item, text) {
        let level = 0;
        for (let it = item; it && level < 8; it = it.parent, ++level) {
            if (it.detailsShowWholeText === true)
                return true;
            const resources = it.resources || [];
            for (let i = 0; i < resources.length; ++i) {
                const tip = resources[i];
                if (tip && typeof tip.text === "string" && tip.delay !== undefined && tip.timeout !== undefined
                        && tip.text.indexOf(text) >= 0)
                    return true;
            }
        }
        return false;
    }

    function widestWord(item) {
        if (!metrics)
            metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", probe);
        metrics.font = item.font;
        let widest = 0;
        let word = "";
        // A line may break at a soft hyphen (drawn as a hyphen there) and after a hyphen.
        const words = String(item.text).replace(/-/g, "-\u00ad").split(/[\s\u00ad]+/);
        for (let i = 0; i < words.length; ++i) {
            if (words[i] === "")
                continue;
            metrics.text = words[i];
            if (metrics.advanceWidth > widest) {
                widest = metrics.advanceWidth;
                word = words[i];
            }
        }
        return { "width": widest, "word": word };
    }

    // The filled items drawn before item under its centre, topmost first, up to an opaque one.
    function fillsBelow(item) {
        const layers = [];
        const centre = item.mapToItem(null, item.width / 2, item.height / 2);
        const contains = candidate => {
            const at = candidate.mapFromItem(null, centre.x, centre.y);
            return at.x >= 0 && at.y >= 0 && at.x < candidate.width && at.y < candidate.height;
        };
        let opaque = false;
        const consider = candidate => {
            if (opaque || !isRectangle(candidate) || !contains(candidate))
                return;
            const alpha = candidate.color.a * opacityOf(candidate);
            if (alpha <= 0.02)
                return;
            layers.push({ "color": candidate.color, "alpha": alpha });
            if (alpha >= 0.99)
                opaque = true;
        };
        // Top down through a subtree drawn before the text.
        const collect = subtree => {
            if (opaque || !subtree.visible || subtree.opacity <= 0)
                return;
            const ordered = paintOrder(subtree.children);
            for (let i = ordered.length - 1; i >= 0 && !opaque; --i) {
                if (ordered[i].z >= 0)
                    collect(ordered[i]);
            }
            consider(subtree);
            for (let i = ordered.length - 1; i >= 0 && !opaque; --i) {
                if (ordered[i].z < 0)
                    collect(ordered[i]);
            }
        };
        // The text's own background (a label's) lies below it.
        const own = paintOrder(item.children);
        for (let i = own.length - 1; i >= 0 && !opaque; --i) {
            if (own[i].z < 0)
                collect(own[i]);
        }
        for (let node = item; node.parent && !opaque; node = node.parent) {
            const parent = node.parent;
            const ordered = paintOrder(parent.children);
            const at = ordered.indexOf(node);
            for (let i = at - 1; i >= 0 && !opaque; --i) {
                if (ordered[i].z >= 0)
                    collect(ordered[i]);
            }
            consider(parent);
            for (let i = at - 1; i >= 0 && !opaque; --i) {
                if (ordered[i].z < 0)
                    collect(ordered[i]);
            }
        }
        return layers;
    }
    function luminance(color) {
        const channel = value => value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4);
        return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
    }
    function blend(below, color, alpha) {
        return { "r": below.r * (1 - alpha) + color.r * alpha, "g": below.g * (1 - alpha) + color.g * alpha,
                 "b": below.b * (1 - alpha) + color.b * alpha };
    }
    function hex(color) {
        const two = value => ("0" + Math.round(value * 255).toString(16)).slice(-2);
        return "#" + two(color.r) + two(color.g) + two(color.b);
    }
    // An icon of the icon font (its glyphs lie in the private use area) is no text.
    function isIcon(text) {
        return text !== "" && /^[\uE000-\uF8FF\s]+$/.test(text);
    }
    function checkContrast(view, item) {
        if (isIcon(String(item.text)))
            return;
        const alpha = item.color.a * opacityOf(item);
        if (alpha <= 0.02)
            return;
        const layers = fillsBelow(item);
        const form = mainForm();
        let below = { "r": form.color.r, "g": form.color.g, "b": form.color.b };
        for (let i = layers.length - 1; i >= 0; --i)
            below = blend(below, layers[i].color, layers[i].alpha);
        const shown = blend(below, item.color, alpha);
        const a = luminance(shown);
        const b = luminance(below);
        const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
        if (ratio < 3)
            fault(view, item, "contrast " + ratio.toFixed(2) + ":1 (" + hex(shown) + " on " + hex(below) + ") of \""
                  + String(item.text).substring(0, 40) + "\"");
    }

    // Whether a drawn item (a text, a filled rectangle, an image, a control) of the subtree lies in
    // the area (window coordinates).
    function drawsIn(item, area) {
        if (!item.visible || item.opacity <= 0.02)
            return false;
        const rect = intersect(windowRect(item), area);
        const inside = rect.w > 2 && rect.h > 2;
        if (inside) {
            if (isText(item) && String(item.text) !== "")
                return true;
            if (isRectangle(item) && item.color.a > 0.02)
                return true;
            if (isControl(item))
                return true;
            if (item.status !== undefined && item.sourceSize !== undefined && item.paintedWidth > 0)
                return true;
        }
        if (item.clip && !inside)
            return false;
        for (let i = 0; i < item.children.length; ++i) {
            if (drawsIn(item.children[i], area))
                return true;
        }
        return false;
    }

    // The columns of the main layout.
    readonly property var panes: ["navigationBar", "rosterColumn", "chatListColumn", "content", "callColumn"]

    // Walks item and what it holds; clip is the part of the window its clipping ancestors show,
    // clipper the innermost clipping ancestor that is no scrolled list, pane the column of the main
    // layout that holds it (a text or control reaching out of its column lies over the next one).
    function walk(view, item, clip, clipper, window, scroller, pane) {
        if (!item.visible || item.opacity <= 0.02)
            return;
        const rect = windowRect(item);
        const shown = intersect(rect, clip);
        const sized = item.width > 0.5 && item.height > 0.5;
        if (sized && shown.w <= 0.5 && shown.h <= 0.5 && clip.w > 0 && item.clip)
            return;
        const hidden = sized && (shown.w <= 0.5 || shown.h <= 0.5);

        if (probe.panes.indexOf(item.objectName) >= 0)
            pane = { "item": item, "rect": rect };
        if (sized && !hidden) {
            const cutWide = shown.w < rect.w - 1.5;
            const cutHigh = shown.h < rect.h - 1.5;
            if (pane && pane.item !== item && ((isText(item) && String(item.text) !== "") || isControl(item))) {
                const drawn = scroller.rect ? intersect(rect, scroller.rect) : rect;
                const out = drawn.x < pane.rect.x - 1.5 || drawn.x + drawn.w > pane.rect.x + pane.rect.w + 1.5;
                if (drawn.w > 0.5 && drawn.h > 0.5 && out)
                    fault(view, item, "reaches out of " + pathOf(pane.item));
            }
            if (isText(item) && String(item.text) !== "") {
                const text = String(item.text);
                if (item.truncated && !wholeTextReachable(item, text))
                    fault(view, item, "elided \"" + text.substring(0, 40) + "\"");
                else if (item.wrapMode === Text.NoWrap && item.contentWidth > item.width + 1.5 && item.clip
                         && !wholeTextReachable(item, text))
                    fault(view, item, "cut off \"" + text.substring(0, 40) + "\"");
                else if ((cutWide || cutHigh) && clipper.item && !wholeTextReachable(item, text))
                    fault(view, item, "cut off by " + pathOf(clipper.item) + " \"" + text.substring(0, 40) + "\"");
                if (item.wrapMode === Text.Wrap && item.lineCount > 1) {
                    const widest = widestWord(item);
                    if (widest.width > item.width + 1)
                        fault(view, item, "breaks the word \"" + widest.word + "\"");
                }
                if (isEnabled(item))
                    checkContrast(view, item);
            }
            if (isInput(item)) {
                if (String(item.text) !== "" && item.contentWidth > item.width + 1.5 && !item.activeFocus)
                    fault(view, item, "value does not fit \"" + String(item.text).substring(0, 40) + "\"");
                if (isEnabled(item) && String(item.text) !== "" && item.color !== undefined)
                    checkContrast(view, item);
            }
            if (isControl(item) && typeName(item) !== "ScrollBar") {
                // What a scrolled list shows of a control is what lies inside the list.
                const seenRect = scroller.rect ? intersect(rect, scroller.rect) : rect;
                const outside = seenRect.x < -1 || seenRect.y < -1 || seenRect.x + seenRect.w > window.w + 1
                    || seenRect.y + seenRect.h > window.h + 1;
                if (seenRect.w > 0.5 && seenRect.h > 0.5 && outside)
                    fault(view, item, "partly outside the window");
                if ((cutWide || cutHigh) && clipper.item)
                    fault(view, item, "cut off by " + pathOf(clipper.item));
                // A button squeezed below its title: the style's label neither elides nor wraps.
                if (item.contentItem && typeName(item.contentItem) === "IconLabel" && String(item.text) !== ""
                        && item.implicitContentWidth > item.availableWidth + 1.5)
                    fault(view, item, "title does not fit \"" + String(item.text).substring(0, 40) + "\"");
                const siblings = paintOrder(item.parent.children);
                for (let i = siblings.indexOf(item) + 1; i < siblings.length; ++i) {
                    const sibling = siblings[i];
                    if (sibling === item.background || sibling === item.contentItem
                            || typeName(sibling) === "ScrollBar")
                        continue;
                    const overlap = intersect(rect, windowRect(sibling));
                    if (overlap.w > 2 && overlap.h > 2 && drawsIn(sibling, intersect(overlap, shown))) {
                        fault(view, item, "under " + pathOf(sibling));
                        break;
                    }
                }
            }
        }

        let innerClip = clip;
        let innerClipper = clipper;
        const innerScroller = isFlickable(item) && scrolls(item) ? { "rect": rect } : scroller;
        if (item.clip) {
            innerClip = intersect(clip, rect);
            innerClipper = isFlickable(item) && scrolls(item) ? { "item": null } : { "item": item };
        } else if (isFlickable(item) && scrolls(item)) {
            innerClipper = { "item": null };
        }
        for (let i = 0; i < item.children.length; ++i)
            walk(view, item.children[i], innerClip, innerClipper, window, innerScroller, pane);
    }

    function check(view) {
        const form = mainForm();
        const root = rootItem();
        const window = { "x": 0, "y": 0, "w": form.width, "h": form.height };
        const before = faults;
        walk(view, root, window, { "item": null }, window, { "rect": null }, null);
        say("walked " + view + " (" + (faults - before) + " faults)");
        if (shots !== "")
            shoot(view);
    }

    // Saves the window (with its popups) as shown now, on the window's own colour where no item
    // draws (a grab leaves those parts transparent).
    function shoot(name) {
        const form = mainForm();
        const root = rootItem();
        const backdrop = Qt.createQmlObject("import QtQuick; Rectangle { z: -1000 }", root);
        backdrop.width = root.width;
        backdrop.height = root.height;
        backdrop.color = form.color;
        ++shotsPending;
        const file = shots + "/" + walkName + "-" + name.replace(/[^A-Za-z0-9]+/g, "-") + ".png";
        const grabbed = root.grabToImage(result => {
            if (!result.saveToFile(file))
                say("shot failed " + file);
            backdrop.destroy();
            --shotsPending;
        });
        if (!grabbed) {
            say("shot failed " + file);
            backdrop.destroy();
            --shotsPending;
        }
    }

    // ------------------------------------------------------------------ the views

    function settingsPage(name, optional) {
        return [ "Settings > " + name, () => {
            const list = find("settingsSections");
            if (!list)
                return false;
            const sections = list.model;
            for (let i = 0; i < sections.length; ++i) {
                if (sections[i].name === name) {
                    list.currentIndex = i;
                    const page = find("settingsSection");
                    return page !== null && page.status === 1;
                }
            }
            seen = "no section " + name;
            return optional ? "skip" : false;
        } ];
    }

    // Each entry: the view's name and a function that opens it, true once it shows.
    property var views: []
    function buildViews() {
        const list = [
            ["Start", () => { MainFormController.openStart(false); return find("startView") !== null || true; }],
            ["Contacts", () => clickNav("RosterView")],
            ["Chats", () => clickNav("ConversationsView")],
            ["Chats > New group", () => {
                const button = find("chatsNewGroup");
                if (!button) {
                    seen = "no new group button";
                    return false;
                }
                button.clicked();
                return find("createGroup") !== null;
            }],
            ["Chats > conversation", () => {
                closePopups();
                const row = find("chatRow");
                if (!row)
                    return false;
                row.clicked();
                return true;
            }],
            ["Calls", () => { closePopups(); return clickNav("CallView") && find("dialField") !== null; }],
            ["Teams", () => clickNav("TeamView")],
            ["History", () => clickNav("JournalView") && find("journalList") !== null],
            ["History > details", () => {
                const list = find("journalList");
                if (!list)
                    return false;
                const rows = list.contentItem.children;
                for (let i = 0; i < rows.length; ++i) {
                    if (rows[i].visible && rows[i].entry && typeof rows[i].clicked === "function") {
                        rows[i].clicked();
                        return find("journalDetails") !== null;
                    }
                }
                return false;
            }],
            ["History > WhatsApp", () => {
                const tab = find("messagesTab");
                if (!tab)
                    return false;
                tab.clicked();
                return JournalController.journalMode === 1;
            }],
            ["History > WhatsApp conversation", () => {
                const list = find("journalList");
                if (!list)
                    return false;
                const rows = list.contentItem.children;
                for (let i = 0; i < rows.length; ++i) {
                    if (rows[i].visible && rows[i].entry && rows[i].entry.displayName === "Anna Berger") {
                        rows[i].clicked();
                        return find("journalWhatsappDetails") !== null;
                    }
                }
                return false;
            }],
            ["History > calls again", () => {
                const tab = find("callsTab");
                if (!tab)
                    return false;
                tab.clicked();
                return JournalController.journalMode === 0;
            }],
            ["Settings", () => clickNav("SettingsView") && find("settingsSections") !== null],
        ];
        // Every page, those that depend on the platform or a setting where this client offers them;
        // the advanced page once the general page's switch shows it.
        list.push(settingsPage("general"));
        list.push(["Settings > general > advanced settings shown", () => {
            const toggle = find("showAdvancedSettings");
            if (!toggle)
                return false;
            if (!toggle.checked) {
                toggle.toggle();
                toggle.toggled();
            }
            return ClientController.showAdvancedSettings;
        }]);
        const sections = ["account", "device", "followme", "profiles", "actions", "appearance",
                          "shortcuts", "tray?", "addressbook?", "audio?", "video?", "headsets?", "redirection",
                          "pdfwatcher?", "notifications?", "proxy", "updates?", "advanced"];
        for (const name of sections)
            list.push(settingsPage(name.replace("?", ""), name.endsWith("?")));
        list.push(
            ["Settings > profiles > Lunch", () => {
                const page = settingsPage("profiles")[1];
                if (!page())
                    return false;
                const row = findPrefix("profileRow_");
                const rows = [];
                const collectRows = item => {
                    if (!item || !item.visible)
                        return;
                    if (item.objectName.startsWith("profileRow_"))
                        rows.push(item);
                    for (let i = 0; i < item.children.length; ++i)
                        collectRows(item.children[i]);
                };
                collectRows(find("profileSettings"));
                for (const candidate of rows) {
                    const edit = find("editProfile", candidate);
                    if (edit && edit.visible) {
                        edit.clicked();
                        return true;
                    }
                }
                seen = row ? "no editable profile" : "no profile rows";
                return false;
            }],
            ["Settings > profiles > icon picker", () => {
                const button = find("profileIcon", find("profileDetails") || undefined);
                if (!button || !find("profileDetails"))
                    return false;
                button.clicked();
                return find("iconList") !== null;
            }],
            // The Busylight's ring sounds (the demo's stand-in counts as plugged in).
            ["Settings > headsets > Busylight ring sounds", () => {
                if (!settingsPage("headsets")[1]())
                    return false;
                const box = find("kuandoRingtone");
                if (!box) {
                    seen = "no Busylight ring sounds";
                    return false;
                }
                if (!box.popup.opened)
                    box.popup.open();
                return box.popup.opened;
            }],
            ["Settings > device > location picker", () => {
                closePopups();
                const page = settingsPage("device")[1];
                if (!page())
                    return false;
                const button = find("allLocationsButton");
                if (!button)
                    return false;
                button.clicked();
                return find("locationList") !== null;
            }],
            ["Settings > device > pairing", () => {
                closePopups();
                if (!settingsPage("device")[1]())
                    return false;
                const button = find("pairDevice");
                if (!button) {
                    seen = "no pair button";
                    return false;
                }
                button.clicked();
                return find("pairingCodePage") !== null;
            }],
            ["Profile menu", () => {
                closePopups();
                const bar = find("navigationBar");
                if (!bar)
                    return false;
                bar.openProfileMenu();
                return find("profileMenuList") !== null;
            }],
            ["Send fax", () => {
                closePopups();
                const layout = mainLayout();
                if (!layout || typeof layout.openFaxDrawer !== "function")
                    return false;
                layout.openFaxDrawer();
                return layout.faxDrawerItem !== null && layout.faxDrawerItem.position >= 1;
            }],
            // A connected call from the desk phone, with its transfer field open.
            ["Calls > connected call", () => {
                const layout = mainLayout();
                if (layout && layout.faxDrawerItem && layout.faxDrawerItem.visible)
                    layout.faxDrawerItem.close();
                if (CurrentAccount.devices.selectedDeviceName !== "desk") {
                    CurrentAccount.devices.selectedDeviceName = "desk";
                    return false;
                }
                // Opened once: the entry of the shown view opens it anew.
                if (MainFormController.currentView !== "CallView")
                    clickNav("CallView");
                const call = CurrentAccount.calls.activeCall.item;
                const device = CurrentAccount.devices.selectedDevice.item;
                if (!call) {
                    // Dialled from the desk phone: the far end answers a few seconds later.
                    if (device && !probe.dialled) {
                        probe.dialled = true;
                        device.dial("202", "");
                    }
                    return false;
                }
                seen = "call state " + call.state;
                if (call.state !== 0)
                    return false;
                return probe.transferOpen();
            }, () => {
                // The field stays open with what was typed, as the call goes on.
                const row = find("callRow");
                const field = row ? find("transferField", row) : null;
                seen = !row ? "no call row" : !row.showTransfer ? "the transfer field closed"
                     : !field ? "no transfer field" : "the transfer field holds \"" + field.text + "\"";
                return row !== null && row.showTransfer && field !== null && field.text === "203";
            }]
        );
        views = list;
    }

    // The steps before the views: online, the window where it started, then filling the screen.
    property bool online: false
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

    Component.onCompleted: buildViews()

    Timer {
        interval: 250
        repeat: true
        running: !probe.finished
        onTriggered: {
            const form = probe.mainForm();
            if (!form)
                return;
            if (!probe.online) {
                if (CurrentAccount.connectionState !== 10 || !probe.mainLayout() || !probe.find("navigationBar"))
                    return;
                const screen = form.screen;
                probe.say("window " + form.x + " " + form.y + " " + form.width + " " + form.height + " screen "
                          + screen.width + " " + screen.height);
                form.x = 0;
                form.y = 0;
                form.width = screen.width;
                form.height = screen.height;
                probe.online = true;
                probe.stepStarted = Date.now();
                return;
            }
            if (probe.shotsPending > 0)
                return;
            if (probe.step === probe.views.length) {
                probe.finished = true;
                probe.say("done " + probe.faults + " faults");
                return;
            }
            const [name, open, keep] = probe.views[probe.step];
            if (probe.settled === 0) {
                let shown = false;
                try {
                    shown = open();
                } catch (error) {
                    probe.seen = String(error);
                }
                if (shown === "skip") {
                    probe.say("skipped " + name + (probe.seen !== "" ? " (" + probe.seen + ")" : ""));
                    probe.seen = "";
                    probe.step += 1;
                    probe.stepStarted = Date.now();
                } else if (shown) {
                    probe.settled = 1;
                } else if (Date.now() - probe.stepStarted > 20000) {
                    probe.say("stuck at " + name + (probe.seen !== "" ? " (" + probe.seen + ")" : ""));
                    probe.seen = "";
                    probe.step += 1;
                    probe.stepStarted = Date.now();
                }
                return;
            }
            // Loaders and animations settle for a second before the walk.
            if (++probe.settled < 5)
                return;
            if (keep && !keep()) {
                probe.settled = 4;
                if (Date.now() - probe.stepStarted > 20000) {
                    probe.say("stuck at " + name + " (it did not stay shown"
                              + (probe.seen !== "" ? ": " + probe.seen : "") + ")");
                    probe.settled = 0;
                    probe.step += 1;
                    probe.stepStarted = Date.now();
                }
                return;
            }
            try {
                probe.check(name);
            } catch (error) {
                probe.say("error at " + name + ": " + error);
            }
            probe.settled = 0;
            probe.seen = "";
            probe.step += 1;
            probe.stepStarted = Date.now();
        }
    }
}
