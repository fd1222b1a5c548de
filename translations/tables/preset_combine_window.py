# -*- coding: utf-8 -*-
# Preset combination window.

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

# The window's title.
T("Voreinstellungen kombinieren", "Combine presets", "Combiner des préréglages")
