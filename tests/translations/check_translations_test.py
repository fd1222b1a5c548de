#!/usr/bin/env python3
"""The translation check itself: it passes on the tree and fails, naming the text and the
file, on a planted untranslated text, whether marked with tr() or with a project macro.
The tables refuse one text translated differently in two files."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(ROOT, "translations", "check_translations.py")
SKIPPED = 77

PLANTED = {
    "tr": ('#include <QObject>\n'
           'class ProbeWidget : public QObject {\n'
           '    Q_OBJECT\n'
           'public:\n'
           '    QString Caption() const { return tr("Probe"); }\n'
           '};\n', '"Probe" (context ProbeWidget)'),
    "macro": ('#include <QtGlobal>\n'
              '#define PROBE_TEXT(text) QT_TRANSLATE_NOOP("HDRMainWindow", text)\n'
              'static const char* const kProbe[] = {PROBE_TEXT("Probe-Makro")};\n',
              '"Probe-Makro" (context HDRMainWindow)'),
}


def run_check(*extra):
    args = [sys.executable, CHECK]
    if extra:
        args += ["--extra"] + list(extra)
    return subprocess.run(args, capture_output=True, text=True, cwd=ROOT)


class CheckTranslations(unittest.TestCase):
    def test_tree_is_complete(self):
        result = run_check()
        if result.returncode == SKIPPED:
            self.skipTest(result.stdout)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_planted_text_fails_in_every_locale(self):
        for kind, (code, named) in PLANTED.items():
            with self.subTest(kind=kind), tempfile.TemporaryDirectory() as tmp:
                path = os.path.join(tmp, "probe_%s.cpp" % kind)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(code)
                result = run_check(path)
                if result.returncode == SKIPPED:
                    self.skipTest(result.stdout)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                for locale in ("de_DE", "en_GB", "fr_FR"):
                    lines = [l for l in result.stdout.splitlines() if l.startswith(locale + ": ")]
                    self.assertTrue(any(named in l and path in l for l in lines),
                                    "%s: %s\n%s" % (locale, named, result.stdout))


class TopicTables(unittest.TestCase):
    def test_two_tables_translating_one_text_differently_fail(self):
        sys.dont_write_bytecode = True
        sys.path.insert(0, os.path.join(ROOT, "translations"))
        import translation_table
        rows = {
            "a_window.py": 'T("Lichter", "Highlights", "Hautes lumi\u00e8res")\n'
                           'C("X", "Probe", "Probe", "Probe", "Sonde")\n',
            "b_window.py": 'T("Lichter", "Highlights", "Hautes lumi\u00e8res")\n'
                           'C("X", "Probe", "Probe", "Test", "Sonde")\n',
        }
        with tempfile.TemporaryDirectory() as tmp:
            for name, text in rows.items():
                with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
                    f.write(text)
            # The same row in both files is fine; the second file's other English is not.
            with self.assertRaisesRegex(ValueError, r"a_window\.py and b_window\.py .*'X', 'Probe'"):
                translation_table.load_topic_tables(tmp)


if __name__ == "__main__":
    outcome = unittest.main(exit=False).result
    if outcome.skipped and outcome.testsRun == len(outcome.skipped):
        sys.exit(SKIPPED)  # no lupdate: nothing was checked
    sys.exit(0 if outcome.wasSuccessful() else 1)
