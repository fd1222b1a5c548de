# -*- coding: utf-8 -*-
# Post-processing dock: frame, catalogue lists and filters, chain editor, geometry buttons,
# real-time slider animation, layer blend modes and control pages.

# ---- Catalogue context menu (keys shown as text) -----------------------------------------
C("HDRPostProcessListWidget", "m_pFilterAllAct", "Alle Filtertypen anzeigen", "Show all filter types", "Afficher tous les types de filtres")
C("HDRPostProcessListWidget", "m_pFilterEnhanceAct", "Verbessern", "Enhance", "Améliorer")
C("HDRPostProcessListWidget", "m_pFilterGeometryAct", "Geometrie", "Geometry", "Géométrie")
C("HDRPostProcessListWidget", "m_pFilterExposureAct", "Belichtung", "Exposure", "Exposition")
C("HDRPostProcessListWidget", "m_pFilterColorizeAct", "Farbe", "Colour", "Couleur")
C("HDRPostProcessListWidget", "m_pFilterSmoothAct", "Weichzeichnen und Leuchten", "Smoothing and glow", "Lissage et lueur")
C("HDRPostProcessListWidget", "m_pFilterArtisticAct", "Kunst und 3D", "Artwork and 3D", "Art et 3D")
C("HDRPostProcessListWidget", "m_pFilterMaskAct", "Masken", "Masks", "Masques")
C("HDRPostProcessListWidget", "m_pFilterPanoramaAct", "Nur Panorama-taugliche Filter", "Panorama-capable filters only", "Filtres compatibles panorama uniquement")
C("HDRPostProcessListWidget", "m_pFilterNoneAct", "Alle Filtertypen ausblenden", "Hide all filter types", "Masquer tous les types de filtres")
C("HDRTonemappingListWidget", "hinzufügen", "hinzufügen", "add", "ajouter")

# ---- Dock frame and catalogue --------------------------------------------------------------
K("HDRPostProcessingDockWidget nevko VERSION_PRO",
  "<b>Nachbearbeitung</b><br/>Im Modus <i>Finalisieren</i> stehen die Assistenten für das ganze Bild bereit, im Modus <i>Experte</i> der Katalog der Filter und die gewählten Filter mit ihren Reglern.<br/>",
  "<b>Post-processing</b><br/>The <i>Finish</i> mode offers the whole-image assistants; the <i>Expert</i> mode offers the filter catalogue and the chosen filters with their controls.<br/>",
  "<b>Post-traitement</b><br/>Le mode <i>Finaliser</i> propose les assistants pour toute l'image ; le mode <i>Expert</i> propose le catalogue des filtres et les filtres choisis avec leurs réglages.<br/>")
K("HDRPostProcessingDockWidget RealtimeAnimMode",
  "Die Wiedergabe-Taste neben einem Regler lässt ihn einmal durch seinen ganzen Bereich laufen; Esc hält ihn beim erreichten Wert an.",
  "The play button beside a slider sweeps it once through its whole range; Esc stops it at the value reached.",
  "Le bouton de lecture à côté d'un curseur le fait parcourir une fois toute sa plage ; Échap l'arrête à la valeur atteinte.")
T("Titel Echtzeit-Wiedergabe", "Real-time preview", "Aperçu en temps réel")
K("Message Echtzeit-Wiedergabe nur im Preview Mode",
  "Die Echtzeit-Wiedergabe läuft nur im Vorschaumodus. Vorschaumodus jetzt einschalten?",
  "The real-time preview works in preview mode only. Switch preview mode on now?",
  "L'aperçu en temps réel ne fonctionne qu'en mode aperçu. Activer le mode aperçu maintenant ?")
K("tooltip Tonemapping groupBox", "Tonemapping-Verfahren, die der Kette hinzugefügt werden können",
  "Tone-mapping methods that can be added to the chain",
  "Méthodes de mappage de tons pouvant être ajoutées à la chaîne")
K("Tooltip gewählteTM priority 0 aktivieren", "Alle Tonemapping-Verfahren anzeigen",
  "Show every tone-mapping method", "Afficher toutes les méthodes de mappage de tons")
K("Tooltip gewählteTM priority 1 aktivieren", "Nur die wichtigsten Tonemapping-Verfahren anzeigen",
  "Show the main tone-mapping methods only", "Afficher uniquement les principales méthodes de mappage de tons")
K("Tooltip gewählteTM priority 2 aktivieren", "Nur weitere Tonemapping-Verfahren anzeigen",
  "Show the further tone-mapping methods only", "Afficher uniquement les autres méthodes de mappage de tons")
K("tooltip Post-Processing Filter groupBox",
  "Alle Filter: Doppelklick oder Kontextmenü fügt einen Filter der Kette hinzu",
  "All filters: a double click or the context menu adds a filter to the chain",
  "Tous les filtres : un double-clic ou le menu contextuel ajoute un filtre à la chaîne")
K("Tooltip gewählteFilter priority 0 aktivieren", "Filter aller Stufen anzeigen",
  "Show the filters of every level", "Afficher les filtres de tous les niveaux")
K("Tooltip gewählteFilter priority 1 aktivieren", "Nur die wichtigsten Filter anzeigen",
  "Show the essential filters only", "Afficher uniquement les filtres essentiels")
K("Tooltip gewählteFilter priority 2 aktivieren", "Nur häufig genutzte Filter anzeigen",
  "Show the frequently used filters only", "Afficher uniquement les filtres fréquents")
K("Tooltip gewählteFilter priority 3 aktivieren", "Nur Spezialfilter anzeigen",
  "Show the special filters only", "Afficher uniquement les filtres spéciaux")
K("Tooltip PP Effekt Suchfilter", "Filter nach einem Teil ihres Namens suchen",
  "Find filters by a part of their name", "Rechercher des filtres par une partie de leur nom")
T("gewählte Filter", "Chosen filters", "Filtres choisis")
T("Finalisieren", "Finish", "Finaliser")
K("tooltip Finalisieren Button", "Das ganze Bild mit den Assistenten fertigstellen",
  "Finish the whole picture with the assistants", "Finaliser toute l'image avec les assistants")
K("tooltip Expertenmodus Button", "Die Kette der Filter selbst zusammenstellen und einstellen",
  "Build and adjust the chain of filters yourself", "Composer et régler soi-même la chaîne de filtres")
K("tooltip gewählte Filter groupBox",
  "Die Filter der Kette in ihrer Reihenfolge; Häkchen schalten sie ein und aus, Ziehen ändert die Reihenfolge",
  "The filters of the chain in their order; tick boxes switch them on and off, dragging reorders them",
  "Les filtres de la chaîne dans leur ordre ; les cases les activent et désactivent, le glisser change l'ordre")
T("alle gewählten Filter aktivieren", "Switch all chosen filters on", "Activer tous les filtres choisis")
T("alle bis zum selektierten Filter einschalten", "Switch on every filter up to the selected one",
  "Activer tous les filtres jusqu'au filtre sélectionné")
T("nur selektierten Filter einschalten", "Switch on the selected filter only",
  "Activer uniquement le filtre sélectionné")
T("alle gewählten Filter deaktivieren", "Switch all chosen filters off", "Désactiver tous les filtres choisis")
T("360 Grad Panorama mode", "360 degree panorama mode", "Mode panorama 360 degrés")
K("tooltip 360 Grad Panorama mode", "Filter lassen das Bild an linkem und rechtem Rand ineinander übergehen",
  "Filters join the picture's left and right edges", "Les filtres raccordent les bords gauche et droit de l'image")
K("Tooltip Radiusanzeige ein/aus", "Radius der Filter im Bild anzeigen oder ausblenden",
  "Show or hide the filters' radius in the picture", "Afficher ou masquer le rayon des filtres dans l'image")
K("copy2original", "Als Original übernehmen", "Use as original", "Utiliser comme original")
K("Tooltip CopyToOriginalButton", "Das fertige Bild als Ausgangsbild für die weitere Arbeit übernehmen",
  "Make the finished picture the source of further work",
  "Faire de l'image finie la source du travail suivant")

# ---- Chain editor and geometry buttons ---------------------------------------------------
T("Operator entfernen", "Remove operator", "Supprimer l'opérateur")
T("Soll der Operator \"%1\" aus der Liste entfernt werden?",
  "Remove the operator \"%1\" from the list?", "Supprimer l'opérateur « %1 » de la liste ?")
T("Alle Operatoren entfernen", "Remove all operators", "Supprimer tous les opérateurs")
T("Sollen alle Operatoren aus der Liste entfernt werden?", "Remove all operators from the list?",
  "Supprimer tous les opérateurs de la liste ?")
T("nicht verfügbar", "not available", "non disponible")
T("aktiv", "active", "actif")
T("Layer Effekt: ", "Layer effect: ", "Effet de calque : ")
T("Geometrien einfügen", "Paste shapes", "Coller les formes")
T("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?",
  "Paste all shapes from the clipboard?", "Coller toutes les formes du presse-papiers ?")
T("Alle Geometrien löschen", "Delete all shapes", "Supprimer toutes les formes")
T("Sollen alle Geometrien für diesen Effekt entfernt werden?",
  "Remove all shapes of this effect?", "Supprimer toutes les formes de cet effet ?")

# ---- Chain list context menu (keys shown as text) ----------------------------------------
C("_QListWidget", "m_pFilterAllActivateAct", "alle Filter aktivieren", "Switch all filters on", "Activer tous les filtres")
C("_QListWidget", "m_pFilterAllToggleAct", "alle bis hierher aktivieren", "Switch on up to this one", "Activer jusqu'à celui-ci")
C("_QListWidget", "m_pFilterAllSingleAct", "nur diesen aktivieren", "Switch on this one only", "Activer uniquement celui-ci")
C("_QListWidget", "m_pFilterAllDeactivateAct", "alle Filter deaktivieren", "Switch all filters off", "Désactiver tous les filtres")
C("_QListWidget", "aktivieren", "aktivieren", "Switch on", "Activer")
C("_QListWidget", "deaktivieren", "deaktivieren", "Switch off", "Désactiver")
C("_QListWidget", "kopieren", "kopieren", "Copy", "Copier")
C("_QListWidget", "zurücksetzen", "zurücksetzen", "Reset", "Réinitialiser")
C("_QListWidget", "zum Listenanfang", "zum Listenanfang", "Move to the top", "Placer en tête")
C("_QListWidget", "zum Listenende", "zum Listenende", "Move to the end", "Placer à la fin")
C("_QListWidget", "entfernen", "entfernen", "Remove", "Supprimer")
C("_QListWidget", "alle entfernen", "alle entfernen", "Remove all", "Tout supprimer")
T("Tonemapping", "Tone mapping", "Mappage de tons")
T("Post-Processing Filter", "Post-processing filters", "Filtres de post-traitement")
T("Experte", "Expert", "Expert")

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
