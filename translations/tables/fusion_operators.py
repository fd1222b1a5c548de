# -*- coding: utf-8 -*-
# Fusion operator definitions (context "HDROperators.xml"): names, control captions, tooltips.

_X = "HDROperators.xml"
C(_X, "Durchschnitt", "Durchschnitt", "Average", "Moyenne")
for _de, _en, _fr in (("MCE", "MCE", "MCE"), ("MSE", "MSE", "MSE"), ("RGB", "RGB", "RVB"),
                      ("Varianz", "variance", "variance"), ("Pyramid MCE", "pyramid MCE", "pyramide MCE"),
                      ("Pyramid MSE", "pyramid MSE", "pyramide MSE"), ("Pyramid RGB", "pyramid RGB", "pyramide RVB"),
                      ("Pyramid VAR", "pyramid variance", "pyramide variance"), ("Lin", "Lin", "Lin"),
                      ("Lum", "Lum", "Lum")):
    C(_X, "Focus Stacking " + _de, "Focus Stacking " + _de, "Focus stacking " + _en, "Focus stacking " + _fr)
C(_X, "Radius", "Radius", "Radius", "Rayon")
C(_X, "Halo-Ausgleich", "Halo-Ausgleich", "Halo compensation", "Compensation du halo")
C(_X, "Halo-Anpassung", "Halo-Anpassung", "Halo adjustment", "Ajustement du halo")
C(_X, "Entrauschung", "Entrauschung", "Noise reduction", "Réduction du bruit")
C(_X, "Kontrastgrenze", "Kontrastgrenze", "Contrast threshold", "Seuil de contraste")
C(_X, "Focus Glättung", "Focus Glättung", "Focus smoothing", "Lissage du focus")
C(_X, "niedrig", "niedrig", "low", "faible")
C(_X, "hoch", "hoch", "high", "élevé")
C(_X, "fein", "fein", "fine", "fin")
C(_X, "grob", "grob", "coarse", "grossier")
C(_X, "scharf", "scharf", "sharp", "net")
C(_X, "weich", "weich", "soft", "doux")
C(_X, "gering", "gering", "low", "faible")
C(_X, "hart", "hart", "hard", "dur")
C(_X, "tooltip Focus Radius", "Größe des Bereichs, in dem die Schärfe jedes Bildes gemessen wird.",
  "Size of the area in which the sharpness of each picture is measured.",
  "Taille de la zone où la netteté de chaque image est mesurée.")
C(_X, "tooltip Halo Ausgleich", "Verringert helle und dunkle Säume an Kontrastkanten.",
  "Reduces bright and dark fringes at contrast edges.", "Réduit les liserés clairs et sombres aux bords contrastés.")
C(_X, "tooltip Halo Anpassung", "Anpassung der Säume an Kontrastkanten.", "Adjustment of the fringes at contrast edges.",
  "Ajustement des liserés aux bords contrastés.")
C(_X, "tooltip Entrauschung", "Entrauschen der Gewichtungskarten.", "Noise reduction of the weight maps.",
  "Réduction du bruit des cartes de pondération.")
C(_X, "tooltip Focus Kontrastgrenze", "Unterhalb dieser Kontrastgrenze werden Bildbereiche gleich gewichtet.",
  "Below this contrast threshold picture areas are weighted equally.",
  "Sous ce seuil de contraste, les zones de l'image ont le même poids.")
C(_X, "tooltip Focus Glättung", "Glättet die Übergänge zwischen den Schärfebereichen der Bilder.",
  "Smooths the transitions between the sharp areas of the pictures.",
  "Adoucit les transitions entre les zones nettes des images.")
for _k, _de, _en, _fr in (
        ("HDRaverage", "Mittelt alle Bilder gleich gewichtet.", "Averages all pictures with equal weight.",
         "Fait la moyenne de toutes les images à poids égal."),
        ("HDRfocusstackmce", "Schärfe aus dem mittleren Kontrast der Umgebung.", "Sharpness from the mean contrast of the neighbourhood.",
         "Netteté d'après le contraste moyen du voisinage."),
        ("HDRfocusstackmse", "Schärfe aus der mittleren quadratischen Abweichung der Umgebung.",
         "Sharpness from the mean squared deviation of the neighbourhood.",
         "Netteté d'après l'écart quadratique moyen du voisinage."),
        ("HDRfocusstackrgb", "Schärfe aus dem Kontrast der drei Farbkanäle.", "Sharpness from the contrast of the three colour channels.",
         "Netteté d'après le contraste des trois canaux de couleur."),
        ("HDRfocusstackvar", "Schärfe aus der Varianz der Umgebung.", "Sharpness from the variance of the neighbourhood.",
         "Netteté d'après la variance du voisinage."),
        ("HDRfocusstackpyramidmce", "Mittlerer Kontrast auf mehreren Bildgrößen.", "Mean contrast at several picture sizes.",
         "Contraste moyen à plusieurs tailles d'image."),
        ("HDRfocusstackpyramidmse", "Mittlere quadratische Abweichung auf mehreren Bildgrößen.",
         "Mean squared deviation at several picture sizes.", "Écart quadratique moyen à plusieurs tailles d'image."),
        ("HDRfocusstackpyramidrgb", "Farbkontrast auf mehreren Bildgrößen.", "Colour contrast at several picture sizes.",
         "Contraste des couleurs à plusieurs tailles d'image."),
        ("HDRfocusstackpyramidvar", "Varianz auf mehreren Bildgrößen.", "Variance at several picture sizes.",
         "Variance à plusieurs tailles d'image."),
        ("HDRfocusstacklin", "Schärfe aus linearen Helligkeitsunterschieden.", "Sharpness from linear brightness differences.",
         "Netteté d'après les différences linéaires de luminosité."),
        ("HDRfocusstacklum", "Schärfe aus der Helligkeit allein.", "Sharpness from the luminance alone.",
         "Netteté d'après la seule luminance.")):
    C(_X, "tooltip RZ_calcPixel" + _k, _de, _en, _fr)
# Slider gradients are read through the same lookup; they stay as they are.
for _s in ("stop:0 #1f1f1f, stop:1 #dfdfdf",
           "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f",
           "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
           "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 #878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 #979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f",
           "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
           "stop:0 #bfbfbf, stop:1 #3f3f3f"):
    C(_X, _s, _s, _s, _s)
