# -*- coding: utf-8 -*-
# Post-processing dock: layer blend modes, control pages.

# ---- Layer blend modes (keys shown as text) -----------------------------------------------
K("Blendmode Normal", "Normal", "Normal", "Normal")
K("Blendmode Aufhellen", "Aufhellen", "Lighten", "Éclaircir")
K("Blendmode Abdunkeln", "Abdunkeln", "Darken", "Assombrir")
K("Blendmode Durchschnitt", "Durchschnitt", "Average", "Moyenne")
K("Blendmode Addieren", "Addieren", "Add", "Addition")
K("Blendmode begrenzt Addieren", "Begrenzt addieren", "Limited add", "Addition limitée")
K("Blendmode Differenz Addieren", "Differenz addieren", "Add difference", "Addition de la différence")
K("Blendmode Multiplizieren", "Multiplizieren", "Multiply", "Produit")
K("Blendmode Länge", "Länge", "Length", "Longueur")
K("Blendmode Doppelte Stärke", "Doppelte Stärke", "Double strength", "Force double")
K("Blendmode Kubisch", "Kubisch", "Cubic", "Cubique")
K("Blendmode Euklidisch", "Euklidisch", "Euclidean", "Euclidien")
K("Blendmode Überblenden", "Überblenden", "Overlay", "Incrustation")
K("Blendmode Differenz", "Differenz", "Difference", "Différence")
K("Blendmode Negation", "Negation", "Negation", "Négation")
K("Blendmode Ausschluss", "Ausschluss", "Exclusion", "Exclusion")
K("Blendmode Invers Addieren", "Invers addieren", "Inverse add", "Addition inverse")
K("Blendmode Negativ Multiplizieren", "Negativ multiplizieren", "Screen", "Superposition")
K("Blendmode Weiches Licht", "Weiches Licht", "Soft light", "Lumière douce")
K("Blendmode Hartes Licht", "Hartes Licht", "Hard light", "Lumière crue")
K("Blendmode Lineares Licht", "Lineares Licht", "Linear light", "Lumière linéaire")
K("Blendmode Strahlendes Licht", "Strahlendes Licht", "Vivid light", "Lumière vive")
K("Blendmode Lichtpunkt", "Lichtpunkt", "Pin light", "Lumière ponctuelle")
K("Blendmode Farbig abwedeln", "Farbig abwedeln", "Colour dodge", "Densité couleur -")
K("Blendmode Farbig nachbelichten", "Farbig nachbelichten", "Colour burn", "Densité couleur +")
K("Blendmode Linear abwedeln", "Linear abwedeln", "Linear dodge", "Densité linéaire -")
K("Blendmode Linear nachbelichten", "Linear nachbelichten", "Linear burn", "Densité linéaire +")
K("Blendmode Reflektieren", "Reflektieren", "Reflect", "Réflexion")
K("Blendmode Leuchten", "Leuchten", "Glow", "Lueur")
K("Blendmode Farbe expandieren", "Farbe expandieren", "Expand colour", "Étendre la couleur")
K("Blendmode Farbe komprimieren", "Farbe komprimieren", "Compress colour", "Compresser la couleur")
K("Blendmode Harte Mischung", "Harte Mischung", "Hard mix", "Mélange maximal")
K("Blendmode Quadratische Division", "Quadratische Division", "Quadratic division", "Division quadratique")
K("Blendmode Phoenix", "Phoenix", "Phoenix", "Phénix")
K("Blendmode Division", "Division", "Divide", "Division")
K("Blendmode tiefe Schatten", "Tiefe Schatten", "Deep shadows", "Ombres profondes")
K("Blendmode Schatten dominieren", "Schatten dominieren", "Shadows dominate", "Ombres dominantes")
K("Blendmode Mitteltöne dominieren", "Mitteltöne dominieren", "Midtones dominate", "Tons moyens dominants")
K("Blendmode Lichter dominieren", "Lichter dominieren", "Highlights dominate", "Hautes lumières dominantes")
K("Blendmode helle Lichter", "Helle Lichter", "Bright highlights", "Hautes lumières claires")
K("Blendmode Graustufen dominieren", "Graustufen dominieren", "Greyscale dominates", "Niveaux de gris dominants")
K("Blendmode Farben dominieren", "Farben dominieren", "Colours dominate", "Couleurs dominantes")
K("Blendmode Rotkanal", "Rotkanal", "Red channel", "Canal rouge")
K("Blendmode Grünkanal", "Grünkanal", "Green channel", "Canal vert")
K("Blendmode Blaukanal", "Blaukanal", "Blue channel", "Canal bleu")
K("Blendmode kein Rotkanal", "Kein Rotkanal", "No red channel", "Sans canal rouge")
K("Blendmode kein Grünkanal", "Kein Grünkanal", "No green channel", "Sans canal vert")
K("Blendmode kein Blaukanal", "Kein Blaukanal", "No blue channel", "Sans canal bleu")

# ---- Control pages -------------------------------------------------------------------------
K("Tooltip LayerMode Browser Button", "Ebenenmodi mit Vorschau durchsuchen",
  "Browse the blend modes with previews", "Parcourir les modes de fusion avec aperçu")
K("Tooltip LayerEffekt SpinBox", "Deckkraft des Effekts über dem Bild",
  "Opacity of the effect over the picture", "Opacité de l'effet sur l'image")
K("Tooltip SliderButton Texture Select", "Textur auswählen", "Choose a texture",
  "Choisir une texture")
K("Tooltip SliderButton Realtime Preview", "Regler in Echtzeit durchlaufen lassen",
  "Sweep the slider in real time", "Parcourir le curseur en temps réel")
K("Tooltip GeometryButton Select", "Wirkungsbereich mit Formen festlegen",
  "Draw the shapes where the effect applies", "Dessiner les formes où l'effet s'applique")
K("Tooltip GeometryButtonCopy Select", "Formen kopieren", "Copy the shapes",
  "Copier les formes")
K("Tooltip GeometryButtonPaste Select", "Kopierte Formen einfügen", "Paste the copied shapes",
  "Coller les formes copiées")
K("Tooltip GeometryButtonPreset Select", "Verlaufsvorlage wählen", "Choose a gradient preset",
  "Choisir un dégradé prédéfini")
K("Tooltip GeometryButtonClear Select", "Alle Formen löschen", "Delete all shapes",
  "Supprimer toutes les formes")
T("keine Parameter verfügbar", "no parameters available", "aucun paramètre disponible")
