# -*- coding: utf-8 -*-
# Preset combination window, preset gallery, gradient, texture and tone-mapping-style pickers.

# ---- Preset combination window ------------------------------------------------------------
T("Addieren", "Add", "Additionner")
T("Kombinieren", "Combine", "Combiner")
T("Kombinieren ausführen", "Combine the two presets", "Combiner les deux préréglages")
T("Kombinieren abbrechen", "Close without combining", "Fermer sans combiner")
T("Die kombinierte Voreinstellung konnte nicht geschrieben werden.",
  "The combined preset could not be written.",
  "Le préréglage combiné n'a pas pu être enregistré.")
K("PostProcessing Preset A", "Erste Voreinstellung (A)", "First preset (A)", "Premier préréglage (A)")
K("PostProcessing Preset B", "Zweite Voreinstellung (B)", "Second preset (B)", "Second préréglage (B)")
K("tooltip Preset Groupbox A", "Vorschau der ersten Voreinstellung.", "Preview of the first preset.",
  "Aperçu du premier préréglage.")
K("tooltip Preset Groupbox B", "Vorschau der zweiten Voreinstellung.", "Preview of the second preset.",
  "Aperçu du second préréglage.")
K("tooltip Preset Groupbox Result",
  "Vorschau der Kombination: alle Effekte von A, danach alle Effekte von B.",
  "Preview of the combination: every effect of A, then every effect of B.",
  "Aperçu de la combinaison : tous les effets de A, puis tous les effets de B.")
K("HDRPresetCombineWindow Addition",
  "<h3>Voreinstellungen kombinieren</h3><p>Wählen Sie zwei Voreinstellungen A und B. Die Kombination "
  "enthält alle Effekte von A in ihrer Reihenfolge, danach alle Effekte von B. Mit „Kombinieren“ wird sie "
  "unter einem Namen Ihrer Wahl als neue Benutzer-Voreinstellung gespeichert.</p>",
  "<h3>Combine presets</h3><p>Choose two presets, A and B. The combination holds every effect of A in its "
  "order, then every effect of B. \"Combine\" stores it under a name of your choice as a new user preset.</p>",
  "<h3>Combiner des préréglages</h3><p>Choisissez deux préréglages A et B. La combinaison contient tous les "
  "effets de A dans leur ordre, puis tous les effets de B. « Combiner » l'enregistre sous le nom de votre "
  "choix comme nouveau préréglage utilisateur.</p>")

# ---- Preset gallery -----------------------------------------------------------------------
K("Gallery", "Galerie", "Gallery", "Galerie")
K("Focus Fusion", "Fokus-Fusion", "Focus fusion", "Fusion de mise au point")
T("Kamera", "Camera", "Appareil photo")
T("Erstellt mit", "Created with", "Créé avec")
T("Galerie", "Gallery", "Galerie")
T("Vorschaumodus?", "Preview mode?", "Mode aperçu ?")
T("Soll die Gallerie in der Vorschaugröße erzeugt werden?", "Create the gallery at preview size?",
  "Créer la galerie à la taille de l'aperçu ?")
T("Speicherpfad auswählen", "Choose the folder", "Choisir le dossier")
T("Berechnung abbrechen?", "Stop the calculation?", "Arrêter le calcul ?")
T("Soll die Berechnung der Galerie wirklich abgebrochen werden?", "Do you really want to stop creating the gallery?",
  "Voulez-vous vraiment arrêter la création de la galerie ?")
T("Das Bild konnte nicht geschrieben werden:", "The picture could not be written:",
  "L'image n'a pas pu être enregistrée :")
T("Der Ordner konnte nicht angelegt werden:", "The folder could not be created:",
  "Le dossier n'a pas pu être créé :")
T("Die Galerie-Seite konnte nicht geschrieben werden:", "The gallery page could not be written:",
  "La page de la galerie n'a pas pu être enregistrée :")

# ---- Gradient, texture and tone-mapping-style pickers --------------------------------------
T("Fenster schließen", "Close the window", "Fermer la fenêtre")
K("Tooltip GradientButtonPreset auswählen", "Diesen Verlauf übernehmen.", "Use this gradient.",
  "Utiliser ce dégradé.")
K("Texture Selector", "Texturauswahl", "Texture selector", "Sélecteur de texture")
T("Welchen HDR-Stil bevorzugen Sie?", "Which HDR style do you prefer?", "Quel style HDR préférez-vous ?")
K("TMStyle 1 Name", "Natürlich", "Natural", "Naturel")
K("TMStyle 2 Name", "Ausgewogen", "Balanced", "Équilibré")
K("TMStyle 3 Name", "Kräftig", "Vivid", "Vif")
K("TMStyle 4 Name", "Dramatisch", "Dramatic", "Dramatique")
K("TMStyle 5 Name", "Surreal", "Surreal", "Surréaliste")
K("Tooltip TMStyleButtonPreset auswählen", "Diesen Stil wählen.", "Choose this style.", "Choisir ce style.")
