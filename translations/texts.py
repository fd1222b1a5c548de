# -*- coding: utf-8 -*-
"""The texts the program marks for translation, as the translation tools must see them.

lupdate reads tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP, QCoreApplication::translate and Tr (an
alias) in the sources, but it does not expand the project's own macros (a macro that wraps
QT_TRANSLATE_NOOP with a fixed context) and it cannot read the operator definition files,
whose names, captions, end labels and tool tip keys the program looks up at run time. This
module finds those texts and writes them as QT_TRANSLATE_NOOP lines into one generated
file that lupdate reads with the sources:

  generate(root, path)        writes the generated file
  lupdate(root, generated, ts, locale)   runs lupdate over the sources and that file

Used by scripts/update-translations.sh (regeneration) and check_translations.py (the test
that every marked text has a finished translation).
"""
import os
import re
import shutil
import subprocess
import xml.etree.ElementTree as ET

# The engine-free layers whose texts are shown (gui/kit lies inside gui).
LAYERS = ("runtime", "kit", "gui", "model", "app")
EXTENSIONS = (".c", ".cc", ".cpp", ".h", ".hpp", ".inc")
# Texts the code looks up by context and key only (product names, statistics labels).
FIXED_TEXTS = "translations/fixed_texts.cpp"
GENERATED_TEXTS = "translations/generated_texts.cpp"
OPERATOR_FILES = (
    ("resources/operators/HDROperators.xml", "HDROperators.xml"),
    ("resources/operators/PPOperators.xml", "PPOperators.xml"),
)
# Post-processing operators above this "version" are not offered by the catalogue and
# never shown by name.
CATALOGUE_VERSION = 3
# Attributes of the operator definitions' controls that are looked up as texts. "style"
# (a slider's gradient) is looked up too and translates to itself.
CONTROL_TEXT_ATTRIBUTES = ("name", "tooltip", "low", "high", "style")
MARKERS = ("QT_TRANSLATE_NOOP", "QCoreApplication::translate", "Tr")


def source_files(root):
    for layer in LAYERS:
        for folder, _dirs, files in os.walk(os.path.join(root, layer)):
            for name in sorted(files):
                if name.endswith(EXTENSIONS):
                    yield os.path.join(folder, name)


_STRING_RE = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')


def _unescape(body):
    """The text of a C string literal's body (simple and octal/hex escapes, UTF-8 source)."""
    raw = body.encode("utf-8")
    out = bytearray()
    i = 0
    simple = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"\\": b"\\", b'"': b'"', b"'": b"'",
              b"?": b"?", b"a": b"\a", b"b": b"\b", b"f": b"\f", b"v": b"\v"}
    while i < len(raw):
        c = raw[i:i + 1]
        if c != b"\\":
            out += c
            i += 1
            continue
        n = raw[i + 1:i + 2]
        if n in simple:
            out += simple[n]
            i += 2
        elif n == b"x":
            m = re.match(rb"[0-9a-fA-F]+", raw[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif n.isdigit():
            m = re.match(rb"[0-7]{1,3}", raw[i + 1:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        else:
            out += n
            i += 2
    return out.decode("utf-8")


def _literal_at(text, pos):
    """(value, end) of the string literal (adjacent literals joined) starting at pos after
    white space, or (None, pos) when there is none."""
    parts = []
    while True:
        m = re.compile(r"\s*").match(text, pos)
        at = m.end()
        m = _STRING_RE.match(text, at)
        if not m:
            break
        parts.append(_unescape(m.group(1)))
        pos = m.end()
    return ("".join(parts), pos) if parts else (None, pos)


def _strip_comments(text):
    """The text with comments blanked (string literals kept, line numbers kept)."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


_DEFINE_RE = re.compile(
    r"^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)\(\s*([A-Za-z_]\w*)\s*\)[ \t]*"
    r"(?:QCoreApplication::translate|QT_TRANSLATE_NOOP|Tr)\(\s*\"([^\"]*)\"\s*,\s*\2\s*\)",
    re.M)


def shown_path(path, root):
    """A file's name as the messages give it: relative to the tree when inside it, else whole."""
    path = os.path.abspath(path)
    rel = os.path.relpath(path, root)
    return path if rel == os.pardir or rel.startswith(os.pardir + os.sep) else rel


def macro_texts(root, extra=()):
    """[(context, source, file, line)] of the uses of the project's macros that wrap a
    translation marker with a fixed context, e.g. #define NEVKO_TEXT(t) QT_TRANSLATE_NOOP("C", t),
    in the layers' sources and the extra files."""
    found = []
    for path in list(source_files(root)) + list(extra):
        with open(path, encoding="utf-8") as f:
            text = _strip_comments(f.read())
        macros = {m.group(1): (m.group(3), m.end()) for m in _DEFINE_RE.finditer(text)}
        for name, (context, after) in macros.items():
            for use in re.finditer(r"\b%s\(" % re.escape(name), text):
                if use.start() < after:
                    continue
                value, _end = _literal_at(text, use.end())
                if value is None:
                    continue  # a use with a non-literal argument marks nothing
                line = text.count("\n", 0, use.start()) + 1
                found.append((context, value, shown_path(path, root), line))
    return found


def operator_texts(root):
    """[(context, source, file, line)] of the texts the program looks up from the operator
    definition files: operator names, their "tooltip <kernel>" keys and the controls'
    captions, tool tip keys, end labels and gradients."""
    found = []
    for rel, context in OPERATOR_FILES:
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")

        def line_of(tag, value):
            needle = '%s="%s"' % (tag, value.replace("&", "&amp;").replace('"', "&quot;")
                                  .replace("<", "&lt;").replace(">", "&gt;"))
            for i, row in enumerate(lines):
                if needle in row:
                    return i + 1
            return 0

        for op in ET.parse(path).getroot().iter("operator"):
            if context == "PPOperators.xml" and int(op.get("version", "0")) > CATALOGUE_VERSION:
                continue
            name = op.get("name")
            kernel = op.get("kernel")
            if name:
                found.append((context, name, rel, line_of("name", name)))
            if kernel:
                found.append((context, "tooltip " + kernel, rel, line_of("kernel", kernel)))
            for control in op:
                for attribute in CONTROL_TEXT_ATTRIBUTES:
                    value = control.get(attribute)
                    if value and value.strip():
                        found.append((context, value, rel, line_of(attribute, value)))
    return found


def _c_literal(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        else:
            out.append(ch)
    return '"%s"' % "".join(out)


def generated_source(root):
    """The generated file's text: one QT_TRANSLATE_NOOP per text (first place it is used)."""
    seen = set()
    rows = []
    for context, source, where, line in macro_texts(root) + operator_texts(root):
        if (context, source) in seen:
            continue
        seen.add((context, source))
        rows.append("    QT_TRANSLATE_NOOP(%s, %s),  // %s:%d" % (_c_literal(context), _c_literal(source), where, line))
    return ("// Generated by scripts/update-translations.sh (translations/texts.py): do not edit.\n"
            "// Not compiled: the texts of the project's translation macros and of the operator\n"
            "// definition files, written out for lupdate, which reads neither.\n"
            "#include <QtGlobal>\n\n"
            "static const char* const kGeneratedTexts[] = {\n%s\n};\n" % "\n".join(rows))


def generate(root, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write(generated_source(root))


def lupdate_program():
    program = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
    if os.access(program, os.X_OK):
        return program
    return shutil.which("lupdate") or shutil.which("lupdate-qt6")


def lupdate(root, generated, ts, locale, locations="absolute"):
    """Runs lupdate over the layers, the fixed texts and the generated file into ts."""
    program = lupdate_program()
    if not program:
        raise FileNotFoundError("lupdate (Qt 6 Linguist tools) not found")
    sources = [os.path.join(root, layer) for layer in LAYERS if os.path.isdir(os.path.join(root, layer))]
    sources += [os.path.join(root, FIXED_TEXTS), generated]
    subprocess.run([program, "-silent", "-no-obsolete", "-tr-function-alias", "translate+=Tr",
                    "-locations", locations, "-source-language", "de_DE", "-I", root,
                    "-extensions", "c,cc,cpp,h,hpp,inc,ui", "-target-language", locale]
                   + sources + ["-ts", ts], check=True, cwd=root)


def read_ts(path):
    """{(context, source): (translation, unfinished, [(file, line)])} of a Linguist file."""
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            forms = [] if element is None else [f.text or "" for f in element.iter("numerusform")]
            text = "" if element is None else ("".join(forms) if forms else (element.text or ""))
            unfinished = element is None or element.get("type") in ("unfinished", "obsolete", "vanished")
            places = [(loc.get("filename"), loc.get("line")) for loc in message.iter("location")]
            messages[(name, source)] = (text, unfinished, places)
    return messages
