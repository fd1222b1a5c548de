#!/usr/bin/env python3
"""Fails when a text the sources mark for translation has no finished translation in one of
the checked-in files translations/sorvane_<locale>.ts (de_DE, en_GB, fr_FR).

The marked texts are extracted afresh, the way scripts/update-translations.sh does it: lupdate
over the sources (tr, QT_TR_NOOP, QT_TRANSLATE_NOOP, QCoreApplication::translate, Tr) plus the
texts of the project's translation macros and of the operator definition files
(translations/texts.py). Each problem is printed with its locale, context, text and the file
and line that mark it.

  python3 translations/check_translations.py [--root DIR] [--extra FILE ...]

--extra adds source files to the extraction (used to prove the check on a planted text).
Exit code 0: complete; 1: problems; 77: lupdate not found (the test reports itself skipped).
"""
import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)
import texts  # noqa: E402

LOCALES = ("de_DE", "en_GB", "fr_FR")
SKIPPED = 77


def marked_messages(root, extra):
    """{(context, source): "file:line"} of every text the sources mark for translation."""
    with tempfile.TemporaryDirectory() as tmp:
        generated = os.path.join(tmp, "generated_texts.cpp")
        with open(generated, "w", encoding="utf-8") as f:
            f.write(texts.generated_source(root))
            for path in extra:
                with open(path, encoding="utf-8") as e:
                    f.write("\n" + e.read())
        ts = os.path.join(tmp, "marked.ts")
        texts.lupdate(root, generated, ts, "en_GB")
        found = texts.read_ts(ts)

        def where(places):
            if not places:
                return "?"
            name, line = places[0]
            path = os.path.normpath(os.path.join(tmp, name))
            if path == generated:
                return "%s (planted or generated)" % ", ".join(extra) if extra else texts.GENERATED_TEXTS
            return "%s:%s" % (texts.shown_path(path, root), line)

        messages = {key: where(value[2]) for key, value in found.items()}
    # The generated file's entries: name the macro use or the definition file itself.
    for context, source, rel, line in texts.macro_texts(root, extra) + texts.operator_texts(root):
        messages[(context, source)] = "%s:%d" % (rel, line)
    return messages


def problems(root, extra):
    marked = marked_messages(root, extra)
    result = []
    for locale in LOCALES:
        path = os.path.join(root, "translations", "sorvane_%s.ts" % locale)
        shipped = texts.read_ts(path)
        for (context, source), place in sorted(marked.items()):
            entry = shipped.get((context, source))
            if entry is None:
                why = "missing"
            elif entry[1]:
                why = "unfinished"
            elif source.strip() and not entry[0].strip():
                why = "empty"
            else:
                continue
            result.append("%s: %s translation of \"%s\" (context %s) marked in %s"
                          % (locale, why, source.replace("\n", "\\n"), context, place))
    return result, len(marked)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(HERE))
    parser.add_argument("--extra", nargs="*", default=[])
    args = parser.parse_args()
    if not texts.lupdate_program():
        print("lupdate (Qt 6 Linguist tools) not found: translations not checked")
        return SKIPPED
    found, count = problems(os.path.abspath(args.root), [os.path.abspath(p) for p in args.extra])
    for line in found:
        print(line)
    print("%d marked texts, %d problems in %s" % (count, len(found), ", ".join(LOCALES)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
