import QtQuick

// A list of phone numbers proposed for what is typed; an entry tells the list the number chosen.
ListView {
    signal numberChosen(string number)
}
