#!/usr/bin/env python3
"""Flags QML text that could be read as HTML.

A Text, Label, TextEdit or TextArea whose text is bound to anything but a literal must set its
textFormat: Qt Quick's default (Text.AutoText) shows a string that looks like HTML as rich text, and
rich text loads the images it names. A control whose text is drawn by its style (Button, Switch,
ItemDelegate, MenuItem, ToolTip ...) must bring its own contentItem when its text is not a literal,
an attached ToolTip.text must be a literal, and a ComboBox whose model is not a literal list must
bring its own delegate: the style draws all of these as Text.AutoText.

A literal is a string or number, qsTr()/qsTrId()/QT_TR_NOOP() of a string, a concatenation of
literals, or a condition whose every outcome is a literal. Where a value is provably the client's
own text, the comment "// qml-text: literal" on the line of the binding accepts it.

    check-qml-text.py <folder> ...     exit status 0 when nothing is flagged, 1 otherwise
"""

import os
import re
import sys

MARKER = "qml-text: literal"

# Text items whose format a binding sets.
TEXT_TYPES = {"Text", "Label", "TextEdit", "TextArea"}
# Controls whose style draws their text.
CONTROL_TYPES = {
    "AbstractButton", "Button", "CheckBox", "CheckDelegate", "DelayButton", "ItemDelegate", "MenuBarItem",
    "MenuItem", "RadioButton", "RadioDelegate", "RoundButton", "SwipeDelegate", "Switch", "SwitchDelegate",
    "TabButton", "ToolButton", "ToolTip",
}

TOKEN_RE = re.compile(
    r"""
    (?P<newline>\n)
  | (?P<space>[ \t\r\f\v]+)
  | (?P<linecomment>//[^\n]*)
  | (?P<blockcomment>/\*.*?\*/)
  | (?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`)
  | (?P<number>\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)
  | (?P<ident>[A-Za-z_$][\w$]*(?:\.[A-Za-z_$][\w$]*)*)
  | (?P<op>===|!==|==|!=|<=|>=|&&|\|\||=>|\?\?|\?\.|\.\.\.|[-+*/%<>=!?:;,.(){}\[\]&|^~])
    """,
    re.VERBOSE | re.DOTALL,
)

TRANSLATE_CALLS = {"qsTr", "qsTrId", "QT_TR_NOOP", "QT_TRID_NOOP", "qsTranslate", "QT_TRANSLATE_NOOP"}


class Token:
    __slots__ = ("kind", "text", "line")

    def __init__(self, kind, text, line):
        self.kind = kind
        self.text = text
        self.line = line

    def __repr__(self):
        return f"{self.kind}:{self.text!r}@{self.line}"


def tokenize(source):
    tokens = []
    comments = {}  # line -> comment texts
    line = 1
    pos = 0
    while pos < len(source):
        match = TOKEN_RE.match(source, pos)
        if not match:
            tokens.append(Token("op", source[pos], line))
            pos += 1
            continue
        kind = match.lastgroup
        text = match.group()
        if kind == "newline":
            tokens.append(Token("newline", text, line))
        elif kind in ("linecomment", "blockcomment"):
            comments.setdefault(line, []).append(text)
        elif kind != "space":
            tokens.append(Token(kind, text, line))
        line += text.count("\n")
        pos = match.end()
    return tokens, comments


class Element:
    def __init__(self, type_name, line):
        self.type_name = type_name
        self.line = line
        self.bindings = {}  # name -> (first line, value tokens)


class Parser:
    def __init__(self, tokens):
        self.tokens = tokens
        self.pos = 0
        self.elements = []

    def peek(self, skip_newlines=True, offset=0):
        pos = self.pos
        seen = 0
        while pos < len(self.tokens):
            token = self.tokens[pos]
            if not (skip_newlines and token.kind == "newline"):
                if seen == offset:
                    return token
                seen += 1
            pos += 1
        return None

    def next(self, skip_newlines=True):
        while self.pos < len(self.tokens):
            token = self.tokens[self.pos]
            self.pos += 1
            if not (skip_newlines and token.kind == "newline"):
                return token
        return None

    def parse_document(self):
        while self.peek() is not None:
            token = self.peek()
            if token.kind == "ident" and token.text in ("import", "pragma"):
                self.skip_line()
            elif self.starts_object():
                self.parse_object()
            else:
                self.next()
        return self.elements

    def skip_line(self):
        self.next()
        while self.pos < len(self.tokens) and self.tokens[self.pos].kind != "newline":
            self.pos += 1

    def starts_object(self):
        first = self.peek()
        if first is None or first.kind != "ident" or not first.text.split(".")[-1][:1].isupper():
            return False
        second = self.peek(offset=1)
        if second is not None and second.text == "{":
            return True
        # "Behavior on x {"
        third = self.peek(offset=2)
        fourth = self.peek(offset=3)
        return (second is not None and second.text == "on" and third is not None and fourth is not None
                and fourth.text == "{")

    def parse_object(self):
        name = self.next()
        while self.peek().text != "{":
            self.next()
        self.next()
        element = Element(name.text.split(".")[-1], name.line)
        self.elements.append(element)
        self.parse_body(element)
        return element

    def parse_body(self, element):
        while True:
            token = self.peek()
            if token is None:
                return
            if token.text == "}":
                self.next()
                return
            if token.text == ";":
                self.next()
                continue
            if token.kind == "ident" and token.text in ("readonly", "required", "default", "property"):
                self.parse_property()
            elif token.kind == "ident" and token.text == "signal":
                self.next()
                self.skip_line()
            elif token.kind == "ident" and token.text == "function":
                while self.peek() is not None and self.peek().text != "{":
                    self.next()
                self.skip_balanced()
            elif token.kind == "ident" and token.text == "enum":
                while self.peek() is not None and self.peek().text != "{":
                    self.next()
                self.skip_balanced()
            elif self.starts_object():
                self.parse_object()
            elif token.kind in ("ident", "string") and self.peek(offset=1) is not None \
                    and self.peek(offset=1).text == ":":
                self.next()
                self.next()
                value = self.parse_value()
                element.bindings.setdefault(token.text, (token.line, value))
            else:
                self.next()

    def parse_property(self):
        # [modifiers] property <type> <name> [: value]
        while self.peek().text in ("readonly", "required", "default"):
            self.next()
        if self.peek().text != "property":
            return
        self.next()
        self.next()  # type
        if self.peek(skip_newlines=False) is not None and self.peek(skip_newlines=False).text == "<":
            while self.next().text != ">":
                pass
        self.next()  # name
        after = self.peek(skip_newlines=False)
        if after is not None and after.text == ":":
            self.next()
            self.parse_value()

    def skip_balanced(self):
        """Skips a { ... } block, collecting the objects inside none."""
        depth = 0
        while True:
            token = self.next()
            if token is None:
                return
            if token.text in "{[(" and token.kind == "op":
                depth += 1
            elif token.text in "}])" and token.kind == "op":
                depth -= 1
                if depth == 0:
                    return

    def parse_value(self):
        """The tokens of a binding's value; an object or a list of objects is parsed as such."""
        first = self.peek()
        if first is None:
            return []
        if first.text == "{":
            start = self.pos
            self.skip_balanced()
            return [t for t in self.tokens[start:self.pos] if t.kind != "newline"]
        if self.starts_object():
            element = self.parse_object()
            return [Token("object", element.type_name, element.line)]
        if first.text == "[" and self.list_of_objects():
            self.next()
            values = []
            while self.peek() is not None and self.peek().text != "]":
                if self.starts_object():
                    element = self.parse_object()
                    values.append(Token("object", element.type_name, element.line))
                else:
                    self.next()
            self.next()
            return values
        return self.parse_expression()

    def list_of_objects(self):
        saved = self.pos
        self.next()
        result = self.starts_object()
        self.pos = saved
        return result

    def parse_expression(self):
        """An expression up to the end of its statement: a newline outside brackets ends it unless
        the line before ends, or the next line starts, with an operator."""
        values = []
        depth = 0
        while self.pos < len(self.tokens):
            token = self.tokens[self.pos]
            if token.kind == "newline":
                if depth == 0 and values and not self.continues(values[-1]):
                    return values
                self.pos += 1
                continue
            if token.kind == "op" and token.text in "([{":
                depth += 1
            elif token.kind == "op" and token.text in ")]}":
                if depth == 0:
                    return values
                depth -= 1
            elif token.text == ";" and depth == 0:
                return values
            values.append(token)
            self.pos += 1
        return values

    def continues(self, last):
        if last.kind == "op" and last.text not in (")", "]", "}"):
            return True
        # A statement of an object's body starts with a name, a "}" or a ";"; an operator at the
        # start of the next line continues the expression.
        following = self.peek()
        return following is not None and following.kind == "op" and following.text not in ("}", ";")


def split_top(tokens, separators):
    """Splits tokens at the operators of `separators` outside brackets."""
    parts = [[]]
    found = []
    depth = 0
    for token in tokens:
        if token.kind == "op" and token.text in "([{":
            depth += 1
        elif token.kind == "op" and token.text in ")]}":
            depth -= 1
        if depth == 0 and token.kind == "op" and token.text in separators:
            found.append(token.text)
            parts.append([])
        else:
            parts[-1].append(token)
    return parts, found


def strip_parens(tokens):
    while len(tokens) >= 2 and tokens[0].text == "(" and tokens[-1].text == ")":
        depth = 0
        for index, token in enumerate(tokens):
            if token.text == "(":
                depth += 1
            elif token.text == ")":
                depth -= 1
                if depth == 0 and index != len(tokens) - 1:
                    return tokens
        tokens = tokens[1:-1]
    return tokens


def is_translation(tokens):
    """qsTr("...") or qsTr("...", "comment"), without .arg()."""
    if len(tokens) < 3 or tokens[0].text not in TRANSLATE_CALLS or tokens[1].text != "(" or tokens[-1].text != ")":
        return False
    inner = tokens[2:-1]
    args, _ = split_top(inner, (",",))
    if not args or not args[0]:
        return False
    # The source text (and a disambiguation) must be string literals; a plural count may be anything.
    for arg in args[:2]:
        if not all(t.kind == "string" or t.text == "+" for t in arg):
            return False
    depth = 0
    for token in tokens[1:]:
        if token.text == "(":
            depth += 1
        elif token.text == ")":
            depth -= 1
            if depth == 0 and token is not tokens[-1]:
                return False
    return True


def top_level(tokens):
    """The (index, token) pairs of the tokens outside brackets (the brackets themselves left out)."""
    depth = 0
    for index, token in enumerate(tokens):
        if token.kind == "op" and token.text in "([{":
            depth += 1
        elif token.kind == "op" and token.text in ")]}":
            depth -= 1
        elif depth == 0:
            yield index, token


def is_literal(tokens):
    tokens = strip_parens(tokens)
    if not tokens:
        return True
    # A condition: every outcome must be literal.
    question = next((index for index, token in top_level(tokens) if token.text == "?"), None)
    if question is not None:
        rest = tokens[question + 1:]
        nested = 0
        for index, token in top_level(rest):
            if token.text == "?":
                nested += 1
            elif token.text == ":":
                if nested == 0:
                    return is_literal(rest[:index]) and is_literal(rest[index + 1:])
                nested -= 1
        return False
    parts, found = split_top(tokens, ("+",))
    if found:
        return all(is_literal(part) for part in parts)
    if len(tokens) == 1:
        return tokens[0].kind in ("string", "number") or tokens[0].text in ("true", "false", "undefined", "null")
    return is_translation(tokens)


def is_literal_list(tokens):
    if not tokens or tokens[0].text != "[" or tokens[-1].text != "]":
        return False
    items, _ = split_top(tokens[1:-1], (",",))
    return all(is_literal(item) for item in items if item)


def has_marker(comments, first_line, tokens):
    last_line = max([first_line] + [t.line for t in tokens])
    for line in range(first_line, last_line + 1):
        if any(MARKER in comment for comment in comments.get(line, [])):
            return True
    return False


def check_file(path):
    with open(path, encoding="utf-8") as handle:
        source = handle.read()
    tokens, comments = tokenize(source)
    elements = Parser(tokens).parse_document()
    faults = []

    def flag(line, message):
        faults.append((line, f"{path}:{line}: {message}"))

    for element in elements:
        bindings = element.bindings
        text = bindings.get("text")
        if text is not None:
            line, value = text
            plain = not value or value[0].kind == "object" or is_literal(value) or has_marker(comments, line, value)
            if not plain and element.type_name in TEXT_TYPES and "textFormat" not in bindings:
                flag(line, f"{element.type_name} shows a bound text without a textFormat")
            if not plain and element.type_name in CONTROL_TYPES and "contentItem" not in bindings:
                flag(line, f"{element.type_name} shows a bound text through its style's label (no contentItem)")
        tooltip = bindings.get("ToolTip.text")
        if tooltip is not None:
            line, value = tooltip
            if not is_literal(value) and not has_marker(comments, line, value):
                flag(line, "ToolTip.text is bound to a text that is not a literal (the tooltip shows it as AutoText)")
        if element.type_name == "ComboBox" and "delegate" not in bindings:
            model = bindings.get("model")
            if model is not None:
                line, value = model
                if not is_literal_list(value) and not has_marker(comments, line, value):
                    flag(line, "ComboBox shows a model that is not a literal list through its style's delegate")
    return [message for _, message in sorted(faults)]


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-1].strip())
        return 2
    faults = []
    files = 0
    for root in argv[1:]:
        for folder, _, names in sorted(os.walk(root)):
            for name in sorted(names):
                if name.endswith(".qml"):
                    files += 1
                    faults.extend(check_file(os.path.join(folder, name)))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} QML text binding(s) without a plain-text format in {files} file(s)")
        return 1
    print(f"QML text formats: {files} file(s) checked")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
