# -*- coding: utf-8 -*-
# The gradient, texture and tone-mapping-style pickers.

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

# The windows' titles.
T("Select a Gradient Preset", "Select a gradient preset", "Choisir un dégradé prédéfini")
T("Select a TMStyle Preset", "Select a tone-mapping style preset", "Choisir un style de tone mapping prédéfini")
