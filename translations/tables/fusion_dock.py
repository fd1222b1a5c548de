# -*- coding: utf-8 -*-
# Fusion dock: operator list, presets and smoothing, fusion sums, black-and-white point,
# depth map, sigmoid, profiles, de-ghosting copy, export area.

# ---- Frame, presets, smoothing ---------------------------------------------------------------
K("HDROperatorDockWidget nevko",
  "<b>Focus-Stacking Algorithmen</b><br/>Wählen Sie hier das Verfahren, mit dem die Bilder der Reihe zu einem durchgehend scharfen Bild verschmolzen werden, und stellen Sie seine Regler ein. Jede Änderung wird sofort neu berechnet.",
  "<b>Focus stacking algorithms</b><br/>Choose here how the pictures of the series are merged into one picture that is sharp throughout, and set its sliders. Every change is calculated at once.",
  "<b>Algorithmes de focus stacking</b><br/>Choisissez ici la méthode qui fusionne les images de la série en une image nette partout, et réglez ses curseurs. Chaque modification est recalculée aussitôt.")
T("HDR Presets", "Fusion presets", "Préréglages de fusion")
K("tooltip HDRPreset Groupbox", "Eingebaute Voreinstellungen der Fusionsverfahren.",
  "Built-in presets of the fusion methods.", "Préréglages intégrés des méthodes de fusion.")
K("tooltip HDRSmoothing Groupbox", "Schnellauswahl der Glättung der Gewichtungskarten des gewählten Verfahrens.",
  "Quick choice of the weight-map smoothing of the chosen method.",
  "Choix rapide du lissage des cartes de pondération de la méthode choisie.")
K("HDR Preset custom", "Individuell", "Custom", "Personnalisé")
K("HDR Preset Durchschintt", "Durchschnitt", "Average", "Moyenne")
for _name, _en, _fr in (("MCE", "MCE", "MCE"), ("MSE", "MSE", "MSE"), ("RGB", "RGB", "RVB"),
                        ("Var", "Variance", "Variance"), ("PMSE", "Pyramid MSE", "Pyramide MSE"),
                        ("PMCE", "Pyramid MCE", "Pyramide MCE"), ("PRGB", "Pyramid RGB", "Pyramide RVB"),
                        ("PVAR", "Pyramid variance", "Pyramide variance"), ("Lin", "Lin", "Lin"),
                        ("Lum", "Lum", "Lum")):
    _de = {"Var": "Varianz", "PMSE": "Pyramid MSE", "PMCE": "Pyramid MCE", "PRGB": "Pyramid RGB",
           "PVAR": "Pyramid VAR"}.get(_name, _name)
    K("HDR Preset FocusStack%s scharf" % _name, "Focus Stacking %s scharf" % _de,
      "Focus stacking %s sharp" % _en, "Focus stacking %s net" % _fr)
    K("HDR Preset FocusStack%s weich" % _name, "Focus Stacking %s weich" % _de,
      "Focus stacking %s soft" % _en, "Focus stacking %s doux" % _fr)
    K("HDR Preset FocusStack%s sehr weich" % _name, "Focus Stacking %s sehr weich" % _de,
      "Focus stacking %s very soft" % _en, "Focus stacking %s très doux" % _fr)
T("Focus Glättung", "Focus smoothing", "Lissage du focus")
T("individuell", "custom", "personnalisé")
T("sehr weich", "very soft", "très doux")
C("_QListWidgetWithContextMenu", "zurücksetzen", "zurücksetzen", "Reset", "Réinitialiser")

# ---- Fusion mode, sums, black-and-white, depth map, sigmoid ------------------------------------
T("HDR Methode", "Fusion method", "Méthode de fusion")
K("tooltip HDRFusion Groupbox", "Art der Fusion.", "Kind of fusion.", "Type de fusion.")
K("tooltip 32-Bit HDR", "Diskrete Fusion (Standard).", "Discrete fusion (standard).", "Fusion discrète (standard).")
K("tooltip 64-Bit ultra HDR", "Integrale Fusion mit einer Szenario-Metrik.",
  "Integral fusion with a scenario metric.", "Fusion intégrale avec une métrique de scène.")
T("Szenario", "Scenario", "Scénario")
T("Metrik: Tageslicht", "Metric: daylight", "Métrique : lumière du jour")
T("Metrik: Landschaft", "Metric: landscape", "Métrique : paysage")
T("Metrik: blaue Stunde", "Metric: blue hour", "Métrique : heure bleue")
T("Metrik: Architektur", "Metric: architecture", "Métrique : architecture")
T("Metrik: Innenraum", "Metric: interior", "Métrique : intérieur")
T("Metrik: Nachtaufnahme", "Metric: night shot", "Métrique : photo de nuit")
T("Metrik: Innen & Außen", "Metric: inside & outside", "Métrique : intérieur et extérieur")
K("tooltip HDRFusion Metric Combobox", "Metrik der integralen Fusion.", "Metric of the integral fusion.",
  "Métrique de la fusion intégrale.")
T("Diskrete Fusion (standard)", "Discrete fusion (standard)", "Fusion discrète (standard)")
T("Integrale Fusion (Ultra HDR)", "Integral fusion (ultra HDR)", "Fusion intégrale (ultra HDR)")
K("tooltip HDRFusion Combobox", "Art der Fusion.", "Kind of fusion.", "Type de fusion.")
K("Fusion Sums Groupbox", "Fusions-Summen", "Fusion sums", "Sommes de fusion")
K("tooltip Fusion Sums Groupbox",
  "Mehrere Fusionen mit abgewandelten Reglern werden zu einem Ergebnis zusammengefasst.",
  "Several fusions with varied sliders are merged into one result.",
  "Plusieurs fusions aux réglages variés sont réunies en un seul résultat.")
K("tooltip Fusion Sums Focus Squared", "Zwei Fusionen zusammenfassen.", "Merge two fusions.",
  "Réunir deux fusions.")
K("tooltip Fusion Sums Focus Cubed", "Drei Fusionen zusammenfassen.", "Merge three fusions.",
  "Réunir trois fusions.")
K("tooltip Fusion Sums Focus Infinity", "Vier Fusionen zusammenfassen.", "Merge four fusions.",
  "Réunir quatre fusions.")
K("tooltip Fusion Razor Sharp", "Das Ergebnis nach der Fusion nachschärfen (messerscharf).",
  "Sharpen the result after the fusion (razor sharp).", "Renforcer la netteté du résultat après la fusion.")
T("Schwarz-Weißpunkt Methode", "Black and white point", "Point noir et point blanc")
K("Tooltip HDR BW Groupbox", "Schwarz- und Weißpunkt des Ergebnisses.",
  "Black and white point of the result.", "Point noir et point blanc du résultat.")
T("gewogener Schwarz-Weißpunkt", "weighted black and white point", "point noir et blanc pondéré")
K("Tooltip HDR BW Checkbox", "Setzt Schwarz- und Weißpunkt des Ergebnisses gewichtet.",
  "Sets the result's black and white point by weight.",
  "Fixe le point noir et le point blanc du résultat de façon pondérée.")
T("Tiefenkarte", "Depth map", "Carte de profondeur")
T("Tiefenkarte invertieren", "Invert depth map", "Inverser la carte de profondeur")
K("tooltip Tiefenkarte invertieren checkbox", "Kehrt nah und fern der Tiefenkarte um.",
  "Swaps near and far in the depth map.", "Inverse le proche et le lointain de la carte de profondeur.")
K("Depthmap Glättung", "Glättung", "Smoothing", "Lissage")
K("Tooltip Depthmap Smooth Slider", "Glättung der Tiefenkarte.", "Smoothing of the depth map.",
  "Lissage de la carte de profondeur.")
K("Depthmap Erode", "Erosion", "Erosion", "Érosion")
K("Tooltip Depthmap Erode Slider", "Erosion der Tiefenkarte.", "Erosion of the depth map.",
  "Érosion de la carte de profondeur.")
T("Tiefenkarte speichern", "Save depth map", "Enregistrer la carte de profondeur")
K("tooltip Tiefenkarte speichern button", "Speichert die Tiefenkarte als Bilddatei.",
  "Saves the depth map as an image file.", "Enregistre la carte de profondeur dans un fichier image.")
T("HDR-Dynamik", "Dynamic range", "Dynamique")
K("HDR Dynamik Slider Tooltip", "Kompression der Ausgabekurve: links kontrastreicher, rechts weicher.",
  "Compression of the output curve: more contrast to the left, softer to the right.",
  "Compression de la courbe de sortie : plus de contraste à gauche, plus doux à droite.")
T("Hochkontrast", "High contrast", "Contraste fort")
K("Tooltip Sigmoid Hochkontrast Button", "Stellt die Kompression für ein kontrastreiches Ergebnis ein.",
  "Sets the compression for a result with high contrast.",
  "Règle la compression pour un résultat très contrasté.")
T("Optimal", "Optimal", "Optimal")
K("Tooltip Sigmoid Optimal Button", "Stellt die Kompression für ein ausgewogenes Ergebnis ein.",
  "Sets the compression for a balanced result.", "Règle la compression pour un résultat équilibré.")
T("Komprimiert", "Compressed", "Compressé")
K("Tooltip Sigmoid Komprimiert Button", "Stellt die Kompression für ein weiches Ergebnis ein.",
  "Sets the compression for a soft result.", "Règle la compression pour un résultat doux.")
K("tooltip HDR Dynamik Label Tooltip", "Die Ausgabekurve der Fusion.", "The output curve of the fusion.",
  "La courbe de sortie de la fusion.")
K("tooltip HDR Dynamik anzeige", "Dynamikumfang des Ergebnisses.", "Dynamic range of the result.",
  "Dynamique du résultat.")
T("Dynamik:", "Dynamic range:", "Dynamique :")
T("Dynamik: nur im Vollbild-Modus", "Dynamic range: only at full size", "Dynamique : seulement en pleine taille")
T("HDR-Dynamik Optimierung", "Dynamic range optimisation", "Optimisation de la dynamique")
T("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?",
  "It is recommended to optimise the dynamic range in preview mode. Switch it on for the optimisation?",
  "Il est recommandé d'optimiser la dynamique en mode aperçu. L'activer pendant l'optimisation ?")

# ---- Profiles --------------------------------------------------------------------------------
T("Focus-Fusions Profile", "Focus fusion profiles", "Profils de fusion")
K("tooltip Fusion Profile Combobox", "Gespeicherte Fusions-Profile; die Auswahl wendet das Profil an.",
  "Saved fusion profiles; choosing one applies it.", "Profils de fusion enregistrés ; le choix applique le profil.")
K("tooltip Fusion Profile Save Button", "Speichert die aktuellen Einstellungen als Profil.",
  "Saves the current settings as a profile.", "Enregistre les réglages actuels comme profil.")
K("tooltip Fusion Profile Delete Button", "Löscht das gewählte Profil.", "Deletes the chosen profile.",
  "Supprime le profil choisi.")
T("Profil importieren", "Import profile", "Importer un profil")
K("tooltip Fusion Profile Import Button", "Importiert Profil-Dateien (.pfp).", "Imports profile files (.pfp).",
  "Importe des fichiers de profil (.pfp).")
T("Profil exportieren", "Export profile", "Exporter le profil")
K("tooltip Fusion Profile Export Button", "Exportiert das gewählte Profil in eine Datei.",
  "Exports the chosen profile to a file.", "Exporte le profil choisi dans un fichier.")
T("Profil auswählen", "Choose profile", "Choisir un profil")
T("Neues Profil", "New profile", "Nouveau profil")
T("Profilme benennen", "Name the profile", "Nommer le profil")
T("Vergeben Sie einen Profil-Namen:", "Enter a profile name:", "Saisissez un nom de profil :")
T("Keine Profile aktiv", "No profile chosen", "Aucun profil choisi")
T("Keine Profil aktiv", "No profile chosen", "Aucun profil choisi")
T("Es ist kein Profil zum Löschen aktiviert.", "No profile is chosen for deleting.",
  "Aucun profil n'est choisi pour la suppression.")
T("Es ist kein Profil zum Export aktiviert.", "No profile is chosen for exporting.",
  "Aucun profil n'est choisi pour l'exportation.")
T("Löschen eines Profiles", "Delete a profile", "Supprimer un profil")
T("Wollen Sie das Profil '%1' löschen?", "Do you want to delete the profile '%1'?",
  "Voulez-vous supprimer le profil « %1 » ?")
T("Profile importieren", "Import profiles", "Importer des profils")
T("Importierte Profile", "Imported profiles", "Profils importés")
T("Nicht importierte Profile", "Profiles not imported", "Profils non importés")
T("Fehlercode", "Error code", "Code d'erreur")
T("Profil existiert bereits", "profile already exists", "le profil existe déjà")
T("Kopieren fehlgeschlagen", "copying failed", "échec de la copie")
K("FusionProfile Import Messagetitle", "Profile importieren", "Import profiles", "Importer des profils")
K("FusionProfile exportieren", "Profil exportieren", "Export profile", "Exporter le profil")
T("Profil speichern", "Save profile", "Enregistrer le profil")
T("Das Profil konnte nicht geschrieben werden:", "The profile could not be written:",
  "Le profil n'a pas pu être écrit :")
T("Das Profil konnte nicht gelöscht werden:", "The profile could not be deleted:",
  "Le profil n'a pas pu être supprimé :")

# ---- De-ghosting copy ------------------------------------------------------------------------
T("automatische Geisterbildkorrektur aktivieren?", "Switch on automatic ghost removal?",
  "Activer la suppression automatique des fantômes ?")
T("automatische Geisterbildkorrektur deaktivieren?", "Switch off automatic ghost removal?",
  "Désactiver la suppression automatique des fantômes ?")
T("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?",
  "Really delete the current weights and switch on automatic ghost removal?",
  "Supprimer vraiment les pondérations actuelles et activer la suppression automatique des fantômes ?")
T("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?",
  "Really delete the current weights and switch off ghost removal?",
  "Supprimer vraiment les pondérations actuelles et désactiver la suppression des fantômes ?")

# ---- Export area -----------------------------------------------------------------------------
T("Export -> Lightroom", "Export -> Lightroom", "Exporter -> Lightroom")
T("Export -> Photoshop", "Export -> Photoshop", "Exporter -> Photoshop")
T("Export -> Photoshop Elements", "Export -> Photoshop Elements", "Exporter -> Photoshop Elements")
K("tooltip Abschließen and Export to LR", "Abschließen und das Ergebnis an Lightroom zurückgeben.",
  "Finish and hand the result back to Lightroom.", "Terminer et renvoyer le résultat à Lightroom.")
K("tooltip Abschließen and Export to Photoshop", "Abschließen und das Ergebnis an Photoshop zurückgeben.",
  "Finish and hand the result back to Photoshop.", "Terminer et renvoyer le résultat à Photoshop.")
K("tooltip Abschließen and Export to Photoshop Elements",
  "Abschließen und das Ergebnis an Photoshop Elements zurückgeben.",
  "Finish and hand the result back to Photoshop Elements.",
  "Terminer et renvoyer le résultat à Photoshop Elements.")
K("tooltip Export Abbrechen", "Abbrechen und das Programm ohne Rückgabe schließen.",
  "Cancel and close the program without handing anything back.",
  "Annuler et fermer le programme sans rien renvoyer.")
