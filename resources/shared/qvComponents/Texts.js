.pragma library

// Fills the placeholders %1 to %9 of a (translated) text with the values, all in one pass: a value
// that holds a placeholder itself, as a name or a message from outside may, stays as it is. (A
// view's String.arg() takes one value, and a chain of them would fill such a placeholder too.)
// Plural texts take their count in qsTr() ("%n"), before the fill.
function fill(text) {
    const values = Array.prototype.slice.call(arguments, 1);
    return String(text).replace(/%([1-9])/g, function (placeholder, digit) {
        const index = Number(digit) - 1;
        return index < values.length ? String(values[index]) : placeholder;
    });
}
