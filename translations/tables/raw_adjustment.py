# -*- coding: utf-8 -*-
# RAW adjustment window: group names, slider titles, end texts and tooltips, the value
# panel's reset, colour, grid and rotate pickers, group selector, histogram and preview
# options, exposure strip, profile row and the reset question; the line after a cancelled
# development of the series.

C("ProgressWindowTitle", "RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt",
  "RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt",
  "RAW development cancelled: %1 of %2 pictures developed",
  "Développement RAW annulé : %1 images sur %2 développées")

# RAW adjustment window: the ten group names.
for _de, _en, _fr in (("Weißabgleich", "White balance", "Balance des blancs"),
                      ("Entrauschen / Schärfen", "Noise reduction / sharpening", "Réduction du bruit / netteté"),
                      ("Farbbalance", "Colour balance", "Balance des couleurs"),
                      ("Belichtung", "Exposure", "Exposition"),
                      ("Detail", "Detail", "Détail"),
                      ("Farbe", "Colour", "Couleur"),
                      ("Palette", "Palette", "Palette"),
                      ("Verzeichnung", "Distortion", "Distorsion"),
                      ("FX", "FX", "FX"),
                      ("Allgemein", "General", "Général")):
    C("CRawModuleGroupData", _de, _de, _en, _fr)

# RAW adjustment window: slider titles and end texts, check boxes (any context).
for _de, _en, _fr in (
        ("360-Grad Panorama-Modus", "360-degree panorama mode", "Mode panorama 360 degrés"),
        ("Aberrationsk.", "Aberration corr.", "Corr. aberration"),
        ("Aspekt", "Aspect", "Aspect"),
        ("Automatisch einpassen", "Fit automatically", "Ajuster automatiquement"),
        ("Banding", "Banding", "Banding"),
        ("Beugung Blau", "Blue fringing", "Frange bleue"),
        ("Beugung Grün", "Green fringing", "Frange verte"),
        ("Beugung Rot", "Red fringing", "Frange rouge"),
        ("Brillianz", "Brilliance", "Brillance"),
        ("Cyan/Rot", "Cyan/red", "Cyan/rouge"),
        ("Dunst & Nebel", "Haze & fog", "Brume & brouillard"),
        ("Farbrauschen", "Colour noise", "Bruit de couleur"),
        ("Farbwolken", "Colour clouds", "Nuages de couleur"),
        ("Filmkorn", "Film grain", "Grain de film"),
        ("Gauss-Blur", "Gaussian blur", "Flou gaussien"),
        ("Gelb/Blau", "Yellow/blue", "Jaune/bleu"),
        ("Hotpixel", "Hot pixels", "Pixels chauds"),
        ("Klarheit", "Clarity", "Clarté"),
        ("Leuchtkraft", "Vibrancy", "Éclat"),
        ("Lichter normalisieren", "Normalise highlights", "Normaliser les hautes lumières"),
        ("Magenta/Grün", "Magenta/green", "Magenta/vert"),
        ("Mikrodetails", "Micro-detail", "Micro-détails"),
        ("Randlicht", "Vignetting", "Vignetage"),
        ("Schatten normalisieren", "Normalise shadows", "Normaliser les ombres"),
        ("Sepia", "Sepia", "Sépia"),
        ("Spitzlichter retten", "Recover highlights", "Récupérer les hautes lumières"),
        ("Strecken L-R", "Stretch L-R", "Étirer G-D"),
        ("Strecken O-U", "Stretch T-B", "Étirer H-B"),
        ("Trapez L-R", "Keystone L-R", "Trapèze G-D"),
        ("Trapez O-U", "Keystone T-B", "Trapèze H-B"),
        ("Verlauf links", "Gradient left", "Dégradé gauche"),
        ("Verlauf oben", "Gradient top", "Dégradé haut"),
        ("Verlauf rechts", "Gradient right", "Dégradé droite"),
        ("Verlauf unten", "Gradient bottom", "Dégradé bas"),
        ("Verschiebung L-R", "Shift L-R", "Décalage G-D"),
        ("Verschiebung O-U", "Shift T-B", "Décalage H-B"),
        ("brilliant", "brilliant", "brillant"),
        ("glatt", "smooth", "lisse"),
        ("hoch ", "high ", "élevé "),
        ("klar", "clear", "net"),
        ("max", "max", "max"),
        ("oben", "top", "haut"),
        ("rau", "rough", "rugueux"),
        ("rechts ", "right ", "droite "),
        ("unten", "bottom", "bas")):
    T(_de, _en, _fr)

# RAW adjustment window: the tooltips of the sliders, spin boxes and check boxes.
K('tooltip Raw Adjust Window Weißabgleich Temperatur',
  'Stellt „Temperatur“ der Gruppe „Weißabgleich“ ein: nach links kalt, nach rechts warm.',
  'Sets “Temperature” of the group “White balance”: to the left cold, to the right warm.',
  'Règle « Température » du groupe « Balance des blancs » : vers la gauche froid, vers la droite chaud.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Qualität',
  'Stellt „Qualität“ der Gruppe „Entrauschen / Schärfen“ ein: nach links gering, nach rechts hoch.',
  'Sets “Quality” of the group “Noise reduction / sharpening”: to the left low, to the right high.',
  'Règle « Qualité » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen',
  'Stellt „Entrauschen“ der Gruppe „Entrauschen / Schärfen“ ein: nach links niedrig, nach rechts hoch.',
  'Sets “Noise reduction” of the group “Noise reduction / sharpening”: to the left low, to the right high.',
  'Règle « Réduction du bruit » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Farbe',
  'Stellt „Farbrauschen“ der Gruppe „Entrauschen / Schärfen“ ein: nach links schwach, nach rechts stark.',
  'Sets “Colour noise” of the group “Noise reduction / sharpening”: to the left weak, to the right strong.',
  'Règle « Bruit de couleur » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken',
  'Stellt „Farbwolken“ der Gruppe „Entrauschen / Schärfen“ ein: nach links schwach, nach rechts stark.',
  'Sets “Colour clouds” of the group “Noise reduction / sharpening”: to the left weak, to the right strong.',
  'Règle « Nuages de couleur » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Banding',
  'Stellt „Banding“ der Gruppe „Entrauschen / Schärfen“ ein: nach links schwach, nach rechts stark.',
  'Sets “Banding” of the group “Noise reduction / sharpening”: to the left weak, to the right strong.',
  'Règle « Banding » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Glätten',
  'Stellt „Glätten“ der Gruppe „Entrauschen / Schärfen“ ein: nach links rau, nach rechts glatt.',
  'Sets “Flatten” of the group “Noise reduction / sharpening”: to the left rough, to the right smooth.',
  'Règle « Aplanir » du groupe « Réduction du bruit / netteté » : vers la gauche rugueux, vers la droite lisse.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel',
  'Stellt „Hotpixel“ der Gruppe „Entrauschen / Schärfen“ ein: nach links scharf, nach rechts weich.',
  'Sets “Hot pixels” of the group “Noise reduction / sharpening”: to the left sharp, to the right soft.',
  'Règle « Pixels chauds » du groupe « Réduction du bruit / netteté » : vers la gauche net, vers la droite doux.')
K('tooltip Raw Adjust Window EntrauschenSchärfen Schärfen',
  'Stellt „Schärfen“ der Gruppe „Entrauschen / Schärfen“ ein: nach links niedrig, nach rechts hoch.',
  'Sets “Sharpen” of the group “Noise reduction / sharpening”: to the left low, to the right high.',
  'Règle « Netteté » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window Farbbalance CyanRot',
  'Stellt „Cyan/Rot“ der Gruppe „Farbbalance“ ein: nach links Cyan, nach rechts Rot.',
  'Sets “Cyan/red” of the group “Colour balance”: to the left Cyan, to the right Red.',
  'Règle « Cyan/rouge » du groupe « Balance des couleurs » : vers la gauche Cyan, vers la droite Rouge.')
K('tooltip Raw Adjust Window Farbbalance MagentaGrün',
  'Stellt „Magenta/Grün“ der Gruppe „Farbbalance“ ein: nach links Magenta, nach rechts Grün.',
  'Sets “Magenta/green” of the group “Colour balance”: to the left Magenta, to the right Green.',
  'Règle « Magenta/vert » du groupe « Balance des couleurs » : vers la gauche Magenta, vers la droite Vert.')
K('tooltip Raw Adjust Window Farbbalance GelbBlau',
  'Stellt „Gelb/Blau“ der Gruppe „Farbbalance“ ein: nach links Gelb, nach rechts Blau.',
  'Sets “Yellow/blue” of the group “Colour balance”: to the left Yellow, to the right Blue.',
  'Règle « Jaune/bleu » du groupe « Balance des couleurs » : vers la gauche Jaune, vers la droite Bleu.')
K('tooltip Raw Adjust Window Farbbalance Weiß',
  'Stellt „Weiß“ der Gruppe „Farbbalance“ ein: nach links dunkel, nach rechts hell.',
  'Sets “White” of the group “Colour balance”: to the left dark, to the right bright.',
  'Règle « Blanc » du groupe « Balance des couleurs » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window Farbbalance Weiß CyanRot',
  'Stellt „Cyan/Rot“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.',
  'Sets “Cyan/red” of the group “Colour balance”: to the left -, to the right +.',
  'Règle « Cyan/rouge » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün',
  'Stellt „Magenta/Grün“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.',
  'Sets “Magenta/green” of the group “Colour balance”: to the left -, to the right +.',
  'Règle « Magenta/vert » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbbalance Weiß GelbBlau',
  'Stellt „Gelb/Blau“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.',
  'Sets “Yellow/blue” of the group “Colour balance”: to the left -, to the right +.',
  'Règle « Jaune/bleu » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbbalance Schwarz',
  'Stellt „Schwarz“ der Gruppe „Farbbalance“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Black” of the group “Colour balance”: to the left dark, to the right bright.',
  'Règle « Noir » du groupe « Balance des couleurs » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window Farbbalance Schwarz CyanRot',
  'Stellt „Cyan/Rot“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.',
  'Sets “Cyan/red” of the group “Colour balance”: to the left -, to the right +.',
  'Règle « Cyan/rouge » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün',
  'Stellt „Magenta/Grün“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.',
  'Sets “Magenta/green” of the group “Colour balance”: to the left -, to the right +.',
  'Règle « Magenta/vert » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau',
  'Stellt „Gelb/Blau“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.',
  'Sets “Yellow/blue” of the group “Colour balance”: to the left -, to the right +.',
  'Règle « Jaune/bleu » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Belichtung Brillianz',
  'Stellt „Brillianz“ der Gruppe „Belichtung“ ein: nach links normal, nach rechts brilliant.',
  'Sets “Brilliance” of the group “Exposure”: to the left normal, to the right brilliant.',
  'Règle « Brillance » du groupe « Exposition » : vers la gauche normal, vers la droite brillant.')
K('tooltip Raw Adjust Window Belichtung Helligkeit',
  'Stellt „Helligkeit“ der Gruppe „Belichtung“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Brightness” of the group “Exposure”: to the left dark, to the right bright.',
  'Règle « Luminosité » du groupe « Exposition » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window Belichtung Dynamische Helligkeit',
  'Stellt „Dynamische Helligkeit“ der Gruppe „Belichtung“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Dynamic brightness” of the group “Exposure”: to the left dark, to the right bright.',
  'Règle « Luminosité dynamique » du groupe « Exposition » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window Belichtung Kontrast',
  'Stellt „Kontrast“ der Gruppe „Belichtung“ ein: nach links gering, nach rechts hoch.',
  'Sets “Contrast” of the group “Exposure”: to the left low, to the right high.',
  'Règle « Contraste » du groupe « Exposition » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window Belichtung Schatten',
  'Stellt „Schatten“ der Gruppe „Belichtung“ ein: nach links dunkler, nach rechts heller.',
  'Sets “Shadows” of the group “Exposure”: to the left darker, to the right brighter.',
  'Règle « Ombres » du groupe « Exposition » : vers la gauche plus sombre, vers la droite plus clair.')
K('tooltip Raw Adjust Window Belichtung Schatten Normalisieren',
  'Stellt „Schatten normalisieren“ der Gruppe „Belichtung“ ein: nach links aus, nach rechts max.',
  'Sets “Normalise shadows” of the group “Exposure”: to the left off, to the right max.',
  'Règle « Normaliser les ombres » du groupe « Exposition » : vers la gauche désactivé, vers la droite max.')
K('tooltip Raw Adjust Window Belichtung Lichter Normalisieren',
  'Stellt „Lichter normalisieren“ der Gruppe „Belichtung“ ein: nach links aus, nach rechts max.',
  'Sets “Normalise highlights” of the group “Exposure”: to the left off, to the right max.',
  'Règle « Normaliser les hautes lumières » du groupe « Exposition » : vers la gauche désactivé, vers la droite max.')
K('tooltip Raw Adjust Window Belichtung Lichter',
  'Stellt „Lichter“ der Gruppe „Belichtung“ ein: nach links dunkler, nach rechts heller.',
  'Sets “Highlights” of the group “Exposure”: to the left darker, to the right brighter.',
  'Règle « Hautes lumières » du groupe « Exposition » : vers la gauche plus sombre, vers la droite plus clair.')
K('tooltip Raw Adjust Window Belichtung Schwarzpunkt',
  'Stellt „Schwarzpunkt“ der Gruppe „Belichtung“ ein: nach links schwarz, nach rechts grau.',
  'Sets “Black point” of the group “Exposure”: to the left black, to the right grey.',
  'Règle « Point noir » du groupe « Exposition » : vers la gauche noir, vers la droite gris.')
K('tooltip Raw Adjust Window Belichtung Weißpunkt',
  'Stellt „Weißpunkt“ der Gruppe „Belichtung“ ein: nach links grau, nach rechts weiß.',
  'Sets “White point” of the group “Exposure”: to the left grey, to the right white.',
  'Règle « Point blanc » du groupe « Exposition » : vers la gauche gris, vers la droite blanc.')
K('tooltip Raw Adjust Window Detail Klarheit',
  'Stellt „Klarheit“ der Gruppe „Detail“ ein: nach links weich, nach rechts klar.',
  'Sets “Clarity” of the group “Detail”: to the left soft, to the right clear.',
  'Règle « Clarté » du groupe « Détail » : vers la gauche doux, vers la droite net.')
K('tooltip Raw Adjust Window Detail Klarheit Schatten',
  'Stellt „Schatten“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.',
  'Sets “Shadows” of the group “Detail”: to the left weak, to the right strong.',
  'Règle « Ombres » du groupe « Détail » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Detail Klarheit Mitteltöne',
  'Stellt „Mitteltöne“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.',
  'Sets “Midtones” of the group “Detail”: to the left weak, to the right strong.',
  'Règle « Tons moyens » du groupe « Détail » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Detail Klarheit Lichter',
  'Stellt „Lichter“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.',
  'Sets “Highlights” of the group “Detail”: to the left weak, to the right strong.',
  'Règle « Hautes lumières » du groupe « Détail » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Detail Mikrodetails',
  'Stellt „Mikrodetails“ der Gruppe „Detail“ ein: nach links gering, nach rechts hoch.',
  'Sets “Micro-detail” of the group “Detail”: to the left low, to the right high.',
  'Règle « Micro-détails » du groupe « Détail » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window Detail Mikrodetails Schatten',
  'Stellt „Schatten“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.',
  'Sets “Shadows” of the group “Detail”: to the left weak, to the right strong.',
  'Règle « Ombres » du groupe « Détail » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne',
  'Stellt „Mitteltöne“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.',
  'Sets “Midtones” of the group “Detail”: to the left weak, to the right strong.',
  'Règle « Tons moyens » du groupe « Détail » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Detail Mikrodetails Lichter',
  'Stellt „Lichter“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.',
  'Sets “Highlights” of the group “Detail”: to the left weak, to the right strong.',
  'Règle « Hautes lumières » du groupe « Détail » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Farbe Beugung Grün',
  'Stellt „Beugung Grün“ der Gruppe „Farbe“ ein: nach links -, nach rechts +.',
  'Sets “Green fringing” of the group “Colour”: to the left -, to the right +.',
  'Règle « Frange verte » du groupe « Couleur » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbe Beugung Blau',
  'Stellt „Beugung Blau“ der Gruppe „Farbe“ ein: nach links -, nach rechts +.',
  'Sets “Blue fringing” of the group “Colour”: to the left -, to the right +.',
  'Règle « Frange bleue » du groupe « Couleur » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbe Beugung Rot',
  'Stellt „Beugung Rot“ der Gruppe „Farbe“ ein: nach links -, nach rechts +.',
  'Sets “Red fringing” of the group “Colour”: to the left -, to the right +.',
  'Règle « Frange rouge » du groupe « Couleur » : vers la gauche -, vers la droite +.')
K('tooltip Raw Adjust Window Farbe Aberrationskorrektur',
  'Stellt „Aberrationsk.“ der Gruppe „Farbe“ ein: nach links gering, nach rechts hoch.',
  'Sets “Aberration corr.” of the group “Colour”: to the left low, to the right high.',
  'Règle « Corr. aberration » du groupe « Couleur » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window Farbe Farbdynamik',
  'Stellt „Farbdynamik“ der Gruppe „Farbe“ ein: nach links niedrig, nach rechts hoch.',
  'Sets “Vibrance” of the group “Colour”: to the left low, to the right high.',
  'Règle « Vibrance » du groupe « Couleur » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window Farbe Leuchtkraft',
  'Stellt „Leuchtkraft“ der Gruppe „Farbe“ ein: nach links niedrig, nach rechts hoch.',
  'Sets “Vibrancy” of the group “Colour”: to the left low, to the right high.',
  'Règle « Éclat » du groupe « Couleur » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window Farbe Schatten',
  'Stellt „Schatten“ der Gruppe „Farbe“ ein: nach links farblos, nach rechts farbig.',
  'Sets “Shadows” of the group “Colour”: to the left colourless, to the right colourful.',
  'Règle « Ombres » du groupe « Couleur » : vers la gauche incolore, vers la droite coloré.')
K('tooltip Raw Adjust Window Farbe Lichter',
  'Stellt „Lichter“ der Gruppe „Farbe“ ein: nach links farblos, nach rechts farbig.',
  'Sets “Highlights” of the group “Colour”: to the left colourless, to the right colourful.',
  'Règle « Hautes lumières » du groupe « Couleur » : vers la gauche incolore, vers la droite coloré.')
K('tooltip Raw Adjust Window Palette Rot',
  'Stellt „Rot“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Red” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Rouge » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Palette Orange',
  'Stellt „Orange“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Orange” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Orange » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Palette Gelb',
  'Stellt „Gelb“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Yellow” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Jaune » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Palette Grün',
  'Stellt „Grün“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Green” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Vert » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Palette Himmelblau',
  'Stellt „Himmelblau“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Sky blue” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Bleu ciel » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Palette Königsblau',
  'Stellt „Königsblau“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Royal blue” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Bleu roi » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Palette Violett',
  'Stellt „Violett“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Violet” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Violet » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Palette Magenta',
  'Stellt „Magenta“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.',
  'Sets “Magenta” of the group “Palette”: to the left weak, to the right strong.',
  'Règle « Magenta » du groupe « Palette » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window Verzeichnung Randlicht',
  'Stellt „Randlicht“ der Gruppe „Verzeichnung“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Vignetting” of the group “Distortion”: to the left dark, to the right bright.',
  'Règle « Vignetage » du groupe « Distorsion » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window Verzeichnung Linsenkorrektur',
  'Stellt „Linsenkorrektur“ der Gruppe „Verzeichnung“ ein: nach links Tonne, nach rechts Kissen.',
  'Sets “Lens correction” of the group “Distortion”: to the left Barrel, to the right Pincushion.',
  "Règle « Correction de l'objectif » du groupe « Distorsion » : vers la gauche Barillet, vers la droite Coussinet.")
K('tooltip Raw Adjust Window Verzeichnung Drehung',
  'Stellt „Drehung“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.',
  'Sets “Rotation” of the group “Distortion”: to the left left, to the right right.',
  'Règle « Rotation » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.')
K('tooltip Raw Adjust Window Verzeichnung Vertikal',
  'Stellt „Vertikal“ der Gruppe „Verzeichnung“ ein: nach links vorn, nach rechts hinten.',
  'Sets “Vertical” of the group “Distortion”: to the left front, to the right back.',
  'Règle « Vertical » du groupe « Distorsion » : vers la gauche avant, vers la droite arrière.')
K('tooltip Raw Adjust Window Verzeichnung Horizontal',
  'Stellt „Horizontal“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.',
  'Sets “Horizontal” of the group “Distortion”: to the left left, to the right right.',
  'Règle « Horizontal » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.')
K('tooltip Raw Adjust Window Verzeichnung Zoom',
  'Stellt „Zoom“ der Gruppe „Verzeichnung“ ein: nach links kleiner, nach rechts größer.',
  'Sets “Zoom” of the group “Distortion”: to the left smaller, to the right larger.',
  'Règle « Zoom » du groupe « Distorsion » : vers la gauche plus petit, vers la droite plus grand.')
K('tooltip Raw Adjust Window Verzeichnung Trapez Vertikal',
  'Stellt „Trapez L-R“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.',
  'Sets “Keystone L-R” of the group “Distortion”: to the left left, to the right right.',
  'Règle « Trapèze G-D » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.')
K('tooltip Raw Adjust Window Verzeichnung Trapez Horizontal',
  'Stellt „Trapez O-U“ der Gruppe „Verzeichnung“ ein: nach links oben, nach rechts unten.',
  'Sets “Keystone T-B” of the group “Distortion”: to the left top, to the right bottom.',
  'Règle « Trapèze H-B » du groupe « Distorsion » : vers la gauche haut, vers la droite bas.')
K('tooltip Raw Adjust Window Verzeichnung Strecken Horizontal',
  'Stellt „Strecken L-R“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.',
  'Sets “Stretch L-R” of the group “Distortion”: to the left left, to the right right.',
  'Règle « Étirer G-D » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.')
K('tooltip Raw Adjust Window Verzeichnung Strecken Vertikal',
  'Stellt „Strecken O-U“ der Gruppe „Verzeichnung“ ein: nach links oben, nach rechts unten.',
  'Sets “Stretch T-B” of the group “Distortion”: to the left top, to the right bottom.',
  'Règle « Étirer H-B » du groupe « Distorsion » : vers la gauche haut, vers la droite bas.')
K('tooltip Raw Adjust Window Verzeichnung Aspekt',
  'Stellt „Aspekt“ der Gruppe „Verzeichnung“ ein: nach links schmal, nach rechts breit.',
  'Sets “Aspect” of the group “Distortion”: to the left narrow, to the right wide.',
  'Règle « Aspect » du groupe « Distorsion » : vers la gauche étroit, vers la droite large.')
K('tooltip Raw Adjust Window Verzeichnung Verschiebung L-R',
  'Stellt „Verschiebung L-R“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.',
  'Sets “Shift L-R” of the group “Distortion”: to the left left, to the right right.',
  'Règle « Décalage G-D » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.')
K('tooltip Raw Adjust Window Verzeichnung Verschiebung O-U',
  'Stellt „Verschiebung O-U“ der Gruppe „Verzeichnung“ ein: nach links oben, nach rechts unten.',
  'Sets “Shift T-B” of the group “Distortion”: to the left top, to the right bottom.',
  'Règle « Décalage H-B » du groupe « Distorsion » : vers la gauche haut, vers la droite bas.')
K('tooltip Raw Adjust Window FX DunstNebel',
  'Stellt „Dunst & Nebel“ der Gruppe „FX“ ein: nach links gering, nach rechts hoch.',
  'Sets “Haze & fog” of the group “FX”: to the left low, to the right high.',
  'Règle « Brume & brouillard » du groupe « FX » : vers la gauche faible, vers la droite élevé.')
K('tooltip Raw Adjust Window FX Spitzlichter Retten',
  'Stellt „Spitzlichter retten“ der Gruppe „FX“ ein: nach links schwach, nach rechts stark.',
  'Sets “Recover highlights” of the group “FX”: to the left weak, to the right strong.',
  'Règle « Récupérer les hautes lumières » du groupe « FX » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window FX Gauss-Blur',
  'Stellt „Gauss-Blur“ der Gruppe „FX“ ein: nach links aus, nach rechts stark.',
  'Sets “Gaussian blur” of the group “FX”: to the left off, to the right strong.',
  'Règle « Flou gaussien » du groupe « FX » : vers la gauche désactivé, vers la droite fort.')
K('tooltip Raw Adjust Window FX Aura',
  'Stellt „Aura“ der Gruppe „FX“ ein: nach links keine, nach rechts stark.',
  'Sets “Aura” of the group “FX”: to the left none, to the right strong.',
  'Règle « Aura » du groupe « FX » : vers la gauche aucune, vers la droite fort.')
K('tooltip Raw Adjust Window FX Sepia',
  'Stellt „Sepia“ der Gruppe „FX“ ein: nach links schwach, nach rechts stark.',
  'Sets “Sepia” of the group “FX”: to the left weak, to the right strong.',
  'Règle « Sépia » du groupe « FX » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window FX Filmkorn',
  'Stellt „Filmkorn“ der Gruppe „FX“ ein: nach links schwach, nach rechts stark.',
  'Sets “Film grain” of the group “FX”: to the left weak, to the right strong.',
  'Règle « Grain de film » du groupe « FX » : vers la gauche faible, vers la droite fort.')
K('tooltip Raw Adjust Window FX Verlauf Oben',
  'Stellt „Verlauf oben“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Gradient top” of the group “FX”: to the left dark, to the right bright.',
  'Règle « Dégradé haut » du groupe « FX » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window FX Verlauf Unten',
  'Stellt „Verlauf unten“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Gradient bottom” of the group “FX”: to the left dark, to the right bright.',
  'Règle « Dégradé bas » du groupe « FX » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window FX Verlauf Links',
  'Stellt „Verlauf links“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Gradient left” of the group “FX”: to the left dark, to the right bright.',
  'Règle « Dégradé gauche » du groupe « FX » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window FX Verlauf Rechts',
  'Stellt „Verlauf rechts“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.',
  'Sets “Gradient right” of the group “FX”: to the left dark, to the right bright.',
  'Règle « Dégradé droite » du groupe « FX » : vers la gauche sombre, vers la droite clair.')
K('tooltip Raw Adjust Window Weißabgleich Farbe',
  'Anteil von Rot, Grün und Blau des Weißabgleichs (0 bis 255); die Pipette wählt ihn aus dem Bild.',
  'Share of red, green and blue in the white balance (0 to 255); the pipette picks it from the picture.',
  'Part de rouge, de vert et de bleu de la balance des blancs (0 à 255) ; la pipette la prend dans l’image.')
K('tooltip Raw Adjust Window DistortionAutofit',
  'Passt das Bild nach einer Verzeichnungskorrektur so ein, dass keine leeren Ränder entstehen.',
  'Fits the picture after a distortion correction so that no empty borders appear.',
  'Ajuste l’image après une correction de distorsion pour qu’aucun bord vide n’apparaisse.')
K('tooltip Raw Adjust Window PanoramaMode',
  'Behandelt die Bilder als 360-Grad-Panorama: der linke und der rechte Rand schließen aneinander an.',
  'Treats the pictures as a 360-degree panorama: the left and the right edge join each other.',
  'Traite les images comme un panorama à 360 degrés : les bords gauche et droit se rejoignent.')

# Words the RAW window shares with other windows (context-free rows).
for _de, _en, _fr in (
        ('+', '+', '+'),
        ('-', '-', '-'),
        ('Aura', 'Aura', 'Aura'),
        ('Cyan', 'Cyan', 'Cyan'),
        ('Drehung', 'Rotation', 'Rotation'),
        ('Dynamische Helligkeit', 'Dynamic brightness', 'Luminosité dynamique'),
        ('Farbdynamik', 'Vibrance', 'Vibrance'),
        ('Gelb', 'Yellow', 'Jaune'),
        ('Helligkeit', 'Brightness', 'Luminosité'),
        ('Himmelblau', 'Sky blue', 'Bleu ciel'),
        ('Horizontal', 'Horizontal', 'Horizontal'),
        ('Kissen', 'Pincushion', 'Coussinet'),
        ('Kontrast', 'Contrast', 'Contraste'),
        ('Königsblau', 'Royal blue', 'Bleu roi'),
        ('Linsenkorrektur', 'Lens correction', "Correction de l'objectif"),
        ('Magenta', 'Magenta', 'Magenta'),
        ('Orange', 'Orange', 'Orange'),
        ('Schwarz', 'Black', 'Noir'),
        ('Schwarzpunkt', 'Black point', 'Point noir'),
        ('Schärfen', 'Sharpen', 'Netteté'),
        ('Temperatur', 'Temperature', 'Température'),
        ('Tonne', 'Barrel', 'Barillet'),
        ('Vertikal', 'Vertical', 'Vertical'),
        ('Violett', 'Violet', 'Violet'),
        ('Weiß', 'White', 'Blanc'),
        ('Weißpunkt', 'White point', 'Point blanc'),
        ('Zoom', 'Zoom', 'Zoom'),
        ('breit', 'wide', 'large'),
        ('dunkler', 'darker', 'plus sombre'),
        ('farbig', 'colourful', 'coloré'),
        ('farblos', 'colourless', 'incolore'),
        ('grau', 'grey', 'gris'),
        ('größer', 'larger', 'plus grand'),
        ('heller', 'brighter', 'plus clair'),
        ('hinten', 'back', 'arrière'),
        ('kalt', 'cold', 'froid'),
        ('kleiner', 'smaller', 'plus petit'),
        ('links', 'left', 'gauche'),
        ('rechts', 'right', 'droite'),
        ('schmal', 'narrow', 'étroit'),
        ('schwarz', 'black', 'noir'),
        ('vorn', 'front', 'avant'),
        ('warm', 'warm', 'chaud'),
        ('weiß', 'white', 'blanc')):
    T(_de, _en, _fr)

# RAW adjustment window: the value panel's group reset (question and button tooltip).

T("Bereich zurücksetzen", "Reset section", "Réinitialiser la section")
T("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?",
  "Reset the settings of this section to their default values?",
  "Réinitialiser les réglages de cette section à leurs valeurs par défaut ?")
K("tooltip Raw Adjust Window Group Defaults",
  "Setzt alle Werte dieses Bereichs auf ihre Standardwerte zurück.",
  "Resets every value of this section to its default.",
  "Rétablit toutes les valeurs de cette section à leur valeur par défaut.")

# RAW adjustment window: the colour picker, grid control and rotate picker.
T("Farbe", "Colour", "Couleur")
T("Größe", "Size", "Taille")
T("Sichtbarkeit", "Visibility", "Visibilité")
K("tooltip Raw Adjust Window Weißabgleich Farbe Pipette",
  "Farbe für den Weißabgleich im Vorschaubild aufnehmen: auf eine neutrale graue oder weiße Stelle klicken.",
  "Pick the white-balance colour in the preview: click a neutral grey or white spot.",
  "Prélever la couleur de la balance des blancs dans l'aperçu : cliquer sur une zone grise ou blanche neutre.")
K("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen",
  "Setzt die Weißabgleich-Farbe auf den Stand des geladenen Profils zurück.",
  "Returns the white-balance colour to that of the loaded profile.",
  "Rétablit la couleur de la balance des blancs du profil chargé.")
K("tooltip Raw Adjust Window Grid",
  "Blendet ein Hilfsraster über dem Vorschaubild ein oder aus.",
  "Shows or hides a guide grid over the preview.",
  "Affiche ou masque une grille d'aide sur l'aperçu.")
K("tooltip Raw Adjust Window Grid Size",
  "Abstand der Rasterlinien.",
  "Spacing of the grid lines.",
  "Espacement des lignes de la grille.")
K("tooltip Raw Adjust Window Grid Visibility",
  "Deckkraft der Rasterlinien.",
  "Opacity of the grid lines.",
  "Opacité des lignes de la grille.")
K("tooltip Raw Adjust Window Verzeichnung Drehung Picker",
  "Drehung aufnehmen: im Vorschaubild eine Linie entlang des Horizonts oder einer Senkrechten ziehen.",
  "Pick the rotation: draw a line along the horizon or a vertical in the preview.",
  "Prélever la rotation : tracer dans l'aperçu une ligne le long de l'horizon ou d'une verticale.")
K("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle",
  "Zeigt beim Aufnehmen der Drehung den gültigen Winkelbereich an.",
  "Shows the valid range of angles while the rotation is picked.",
  "Affiche la plage d'angles valide pendant le prélèvement de la rotation.")

# RAW adjustment window: the group selector and the lower buttons.
C("CRawModuleLowerControls", "Anwenden", "Anwenden", "Apply", "Appliquer")
K("tooltip Raw Adjust Window Anwenden",
  "Entwickelt alle Bilder der Serie mit diesen Einstellungen und schließt das Fenster.",
  "Develops every picture of the series with these settings and closes the window.",
  "Développe toutes les images de la série avec ces réglages et ferme la fenêtre.")
K("tooltip Raw Adjust Window Schließen",
  "Schließt das Fenster, ohne die Bilder zu verändern.",
  "Closes the window without changing the pictures.",
  "Ferme la fenêtre sans modifier les images.")
K("tooltip Raw Adjust Window Category Selector All",
  "Alle Bereiche anzeigen.",
  "Show every section.",
  "Afficher toutes les sections.")
K("tooltip Raw Adjust Window Category Selector %1",
  "Nur den Bereich „%1“ anzeigen.",
  "Show only the section “%1”.",
  "Afficher uniquement la section « %1 ».")

# RAW adjustment window: histogram, mouse colour and preview options.
K("tooltip Raw Adjust Window Mouse Pos Color RGB",
  "Farbe unter dem Mauszeiger als Rot, Grün und Blau (0 bis 255).",
  "Colour under the mouse pointer as red, green and blue (0 to 255).",
  "Couleur sous le pointeur en rouge, vert et bleu (0 à 255).")
K("tooltip Raw Adjust Window Mouse Pos Color HSL",
  "Farbe unter dem Mauszeiger als Farbton, Sättigung und Helligkeit.",
  "Colour under the mouse pointer as hue, saturation and lightness.",
  "Couleur sous le pointeur en teinte, saturation et luminosité.")
K("tooltip Raw Adjust Window Preview Mode",
  "Vorschaumodus: das Vorschaubild aus der verkleinerten Bildfassung berechnen (schneller).",
  "Preview mode: calculate the preview from the reduced copy of the picture (faster).",
  "Mode aperçu : calculer l'aperçu à partir de la copie réduite de l'image (plus rapide).")
K("tooltip Raw Adjust Window Smooth Transform",
  "Vorschaubild beim Skalieren glätten.",
  "Smooth the preview when it is scaled.",
  "Lisser l'aperçu lors de sa mise à l'échelle.")
K("tooltip Raw Adjust Window Zoom",
  "Vergrößerung des Vorschaubilds.",
  "Magnification of the preview.",
  "Agrandissement de l'aperçu.")
K("tooltip Raw Adjust Window Brightness",
  "Helligkeit der Anzeige des Vorschaubilds; ändert keine RAW-Werte.",
  "Brightness of the preview's display; changes no RAW values.",
  "Luminosité de l'affichage de l'aperçu ; ne modifie aucune valeur RAW.")
T("RGB:", "RGB:", "RVB :")
T("HSL:", "HSL:", "TSL :")

# RAW adjustment window: the exposure strip.
C("CRawModuleExposure", "Masterbild", "Masterbild", "Master image", "Image maîtresse")

# RAW adjustment window: the profile row (German source texts kept as they stand).
T("Profile (%1):", "Profiles (%1):", "Profils (%1) :")
T("Einstellungen zurücksetzen", "Reset settings", "Réinitialiser les réglages")
T("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?",
  "Reset the settings to the stored values?",
  "Réinitialiser les réglages aux valeurs enregistrées ?")
T("Sollen die Einstellungen gespeichert werden?", "Save the settings?", "Enregistrer les réglages ?")
T("Soll das Profil gespeichert werden?", "Save the profile?", "Enregistrer le profil ?")
T("Profil löschen", "Delete profile", "Supprimer le profil")
T("Soll das Profil wirklich gelöscht werden?", "Really delete the profile?", "Supprimer vraiment le profil ?")
T("Es können keine weiteren User Profile hinzugefügt werden.",
  "No further user profiles can be added.",
  "Impossible d'ajouter d'autres profils utilisateur.")
T("User Profil hinzufügen", "Add user profile", "Ajouter un profil utilisateur")
T("Vergeben sie einen Namen:", "Enter a name:", "Saisissez un nom :")
T("Mein Profil", "My profile", "Mon profil")
T("Profil umbennen", "Rename profile", "Renommer le profil")
T("Auswählen", "Select", "Sélectionner")
T("Umbennen", "Rename", "Renommer")
T("Löschen", "Delete", "Supprimer")
for _key, _de, _en, _fr in (
        ("Add User Profile", "Neues User-Profil mit den Standardwerten anlegen.",
         "Add a user profile with the default values.",
         "Ajouter un profil utilisateur avec les valeurs par défaut."),
        ("Reset To Defaults", "Alle Werte auf ihre Standardwerte zurücksetzen.",
         "Reset every value to its default.", "Rétablir toutes les valeurs par défaut."),
        ("Reset To Profile", "Die Werte des gewählten Profils wiederherstellen.",
         "Restore the values of the selected profile.", "Restaurer les valeurs du profil choisi."),
        ("List Of Profiles", "Kamera- und User-Profile; Rechtsklick auf einen Eintrag für weitere Befehle.",
         "Camera and user profiles; right-click an entry for more commands.",
         "Profils d'appareil et utilisateur ; clic droit sur une entrée pour d'autres commandes."),
        ("Save Profile", "Die aktuellen Werte im gewählten Profil speichern.",
         "Save the current values in the selected profile.",
         "Enregistrer les valeurs actuelles dans le profil choisi."),
        ("Set Auto Profile", "Das Kameraprofil der geladenen Serie wählen.",
         "Select the camera profile of the loaded series.",
         "Choisir le profil d'appareil de la série chargée.")):
    K("tooltip Raw Adjust Window " + _key, _de, _en, _fr)

# RAW adjustment window: the question of the reset to the default values.

T("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?",
  "Reset all settings to their default values?",
  "Réinitialiser tous les réglages à leurs valeurs par défaut ?")

# The window's title.
T("Raw Adjust Window", "RAW adjustment", "Réglage RAW")
