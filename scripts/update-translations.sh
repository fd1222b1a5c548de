#!/usr/bin/env bash
# Refreshes the Qt Linguist sources translations/sorvane_<locale>.ts from the code of the
# engine-free layers (runtime, kit, gui/kit, model, gui, app). Existing translations are kept;
# messages no longer in the code are dropped. Then fills the translations the table
# translations/translation_table.py knows and prints how many messages stay unfinished.
# Not part of the build: run it by hand after adding or changing user-interface texts, and
# add the texts it lists (-v) to the table.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)"

sources=()
for dir in runtime kit gui/kit model gui app; do
  # gui/kit lies inside gui: read it once.
  [ "$dir" = gui/kit ] && [ -d "$root/gui" ] && continue
  [ -d "$root/$dir" ] && sources+=("$root/$dir")
done
# Texts the code looks up by context and key only (product and edition names).
sources+=("$root/translations/fixed_texts.cpp")

cd "$root"
for locale in de_DE en_GB fr_FR; do
  "$lupdate" -silent -no-obsolete -tr-function-alias translate+=Tr -locations absolute -source-language de_DE -I "$root" -extensions c,cc,cpp,h,hpp,inc,ui \
    -target-language "$locale" "${sources[@]}" -ts "translations/sorvane_${locale}.ts"
done

python3 "$root/translations/fill_translations.py" "$@"
