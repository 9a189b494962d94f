<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChatsView</name>
    <message numerus="yes">
        <source>%n unread message(s). Choose a chat from the list to read it.</source>
        <translation>
            <numerusform>%n unread message. Choose a chat from the list to read it.</numerusform>
            <numerusform>%n unread messages. Choose a chat from the list to read it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConferenceCallNotification</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conference with %n participant</numerusform>
            <numerusform>Conference with %n participants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConferencePanel</name>
    <message numerus="yes">
        <source>Conference with %n participant(s)</source>
        <translation>
            <numerusform>Conference with %n participant</numerusform>
            <numerusform>Conference with %n participants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message numerus="yes">
        <source>%n minute(s) without input</source>
        <translation>
            <numerusform>%n minute without input</numerusform>
            <numerusform>%n minutes without input</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupEditor</name>
    <message numerus="yes">
        <source>Members (%n chosen)</source>
        <translation>
            <numerusform>Members (%n chosen)</numerusform>
            <numerusform>Members (%n chosen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalView</name>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n unread</numerusform>
            <numerusform>%n unread</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PdfJobNotification</name>
    <message numerus="yes">
        <source>Automatically send fax to %1 in %n second(s)</source>
        <translation>
            <numerusform>Automatically send fax to %1 in %n second</numerusform>
            <numerusform>Automatically send fax to %1 in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendFaxToast</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Automatically send fax %1 to %2 in %n second</numerusform>
            <numerusform>Automatically send fax %1 to %2 in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendFaxToastPopup</name>
    <message numerus="yes">
        <source>Automatically send fax %1 to %2 in %n second(s)</source>
        <translation>
            <numerusform>Automatically send fax %1 to %2 in %n second</numerusform>
            <numerusform>Automatically send fax %1 to %2 in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message numerus="yes">
        <source>Calls of the team: %n unread</source>
        <translation>
            <numerusform>Calls of the team: %n unread</numerusform>
            <numerusform>Calls of the team: %n unread</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>service::NotificationService</name>
    <message numerus="yes">
        <source>You have %n new message(s) in %1</source>
        <extracomment>%1 is the number of chats with its noun, as &quot;3 chats&quot;</extracomment>
        <translation>
            <numerusform>You have %n new message in %1</numerusform>
            <numerusform>You have %n new messages in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chat(s)</source>
        <translation>
            <numerusform>%n chat</numerusform>
            <numerusform>%n chats</numerusform>
        </translation>
    </message>
</context>
</TS>
