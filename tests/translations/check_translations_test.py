#!/usr/bin/env python3
"""The translation check itself: it passes on the tree and fails, naming the text and the
file, on a planted untranslated text, whether marked with tr() or with a project macro."""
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


if __name__ == "__main__":
    outcome = unittest.main(exit=False).result
    if outcome.skipped and outcome.testsRun == len(outcome.skipped):
        sys.exit(SKIPPED)  # no lupdate: nothing was checked
    sys.exit(0 if outcome.wasSuccessful() else 1)
