#!/usr/bin/env bash
# Refreshes the Qt Linguist sources translations/sorvane_<locale>.ts from the code of the
# engine-free layers (runtime, kit, gui/kit, model, gui, app), translations/fixed_texts.cpp
# and translations/generated_texts.cpp, which this script writes first: the texts of the
# project's translation macros and of the operator definition files, which lupdate cannot
# read (translations/texts.py). Existing translations are kept; messages no longer in the
# code are dropped. Then fills the translations the table translations/translation_table.py
# (with translations/tables/*.py) knows and prints how many messages stay unfinished.
# Not part of the build: run it by hand after adding or changing user-interface texts, and
# add the texts it lists (-v) to the table. translations/check_translations.py (a test)
# fails while any marked text lacks a finished translation.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
python3 - "$root" <<'PY'
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1] + "/translations")
import texts
root = sys.argv[1]
texts.generate(root, root + "/" + texts.GENERATED_TEXTS)
for locale in ("de_DE", "en_GB", "fr_FR"):
    texts.lupdate(root, root + "/" + texts.GENERATED_TEXTS,
                  root + "/translations/sorvane_%s.ts" % locale, locale)
PY

python3 "$root/translations/fill_translations.py" "$@"
