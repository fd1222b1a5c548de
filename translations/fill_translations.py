#!/usr/bin/env python3
"""Fills the <translation> entries of translations/sorvane_<locale>.ts from the table in
translation_table.py.

German: the source text itself, or the table's German text for translation keys.
English: the table's English text. French: the table's French text, else the English text
(counted as "French from English"). Messages the table does not know keep what they have;
the script prints how many stay unfinished per file.

Run after scripts/update-translations.sh:  python3 translations/fill_translations.py
"""
import html
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)
from translation_table import TABLE  # noqa: E402

CONTEXT_RE = re.compile(r"(<context>\s*<name>(.*?)</name>)(.*?)(</context>)", re.S)
MESSAGE_RE = re.compile(r"<message(\s[^>]*)?>.*?</message>", re.S)
SOURCE_RE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION_RE = re.compile(r"<translation(\s[^>]*)?(?:/>|>.*?</translation>)", re.S)


def xml_escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def lookup(context, source):
    """(de, en, fr) for a message, or None. Context-specific rows win over plain ones."""
    row = TABLE.get((context, source))
    if row is None:
        row = TABLE.get(source)
    return row


def fill(path, lang, stats):
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def fill_message(match, context):
        block = match.group(0)
        numerus = 'numerus="yes"' in (match.group(1) or "")
        source = html.unescape(SOURCE_RE.search(block).group(1))
        row = lookup(context, source)
        if row is None:
            unfinished = re.search(r'type="unfinished"', block) is not None or \
                re.search(r"<translation[^>]*>\s*</translation>|<translation[^>]*/>", block) is not None
            if unfinished:
                stats["unfinished"].append((context, source))
            return block
        de, en, fr = row
        if lang == "de":
            value = source if de is None else de
        elif lang == "en":
            value = en
        else:
            value = fr
            if value is None:
                value = en
                stats["fr_from_en"] += 1
        if numerus:
            forms = value if isinstance(value, (list, tuple)) else (value, value)
            inner = "".join("\n            <numerusform>%s</numerusform>" % xml_escape(v) for v in forms)
            translation = "<translation>%s\n        </translation>" % inner
        else:
            if isinstance(value, (list, tuple)):
                value = value[0]
            translation = "<translation>%s</translation>" % xml_escape(value)
        return TRANSLATION_RE.sub(lambda _m: translation, block, count=1)

    def fill_context(match):
        context = html.unescape(match.group(2))
        body = MESSAGE_RE.sub(lambda m: fill_message(m, context), match.group(3))
        return match.group(1) + body + match.group(4)

    text = CONTEXT_RE.sub(fill_context, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for locale, lang in (("de_DE", "de"), ("en_GB", "en"), ("fr_FR", "fr")):
        path = os.path.join(HERE, "sorvane_%s.ts" % locale)
        stats = {"unfinished": [], "fr_from_en": 0}
        fill(path, lang, stats)
        line = "%s: %d unfinished" % (os.path.basename(path), len(stats["unfinished"]))
        if lang == "fr":
            line += ", %d French from English" % stats["fr_from_en"]
        print(line)
        if "-v" in sys.argv and lang == "en":
            for context, source in stats["unfinished"]:
                print("    %s | %s" % (context, source.replace("\n", "\\n")))


if __name__ == "__main__":
    main()
