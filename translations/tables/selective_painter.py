# -*- coding: utf-8 -*-
# Selective painter: the window title, the paint tool row, the mask panel with its
# composite and texture pages, the mask display and page controls, the colour wheel, the
# texture selector and database controls, and the masks written as pictures; the mask names
# say what each local effect does.

# ---- Paint tool row -----------------------------------------------------------------------------
K("tooltip Selective Painter Window Paint Mode Add", "Malen: fügt der Maske die Pinselform hinzu.",
  "Paint: adds the brush shape to the mask.", "Peindre : ajoute la forme du pinceau au masque.")
K("tooltip Selective Painter Window Paint Mode Add Clip",
  "Malen bis zur Deckkraft: fügt hinzu, ohne die eingestellte Deckkraft zu überschreiten.",
  "Paint up to the opacity: adds without going beyond the set opacity.",
  "Peindre jusqu'à l'opacité : ajoute sans dépasser l'opacité réglée.")
K("tooltip Selective Painter Window Paint Mode Subtract", "Radieren: nimmt die Pinselform aus der Maske.",
  "Erase: removes the brush shape from the mask.", "Effacer : retire la forme du pinceau du masque.")
K("tooltip Selective Painter Window Paint Mode Subtract Clip",
  "Radieren bis zur Deckkraft: nimmt weg, aber nicht unter die eingestellte Deckkraft.",
  "Erase down to the opacity: removes, but not below the set opacity.",
  "Effacer jusqu'à l'opacité : retire, mais pas en dessous de l'opacité réglée.")
K("tooltip Selective Painter Window Paint Mode Smooth", "Glätten: macht die Maske unter dem Pinsel weicher.",
  "Smooth: softens the mask under the brush.", "Lisser : adoucit le masque sous le pinceau.")
K("tooltip Selective Painter Window Paint Mode Pick",
  "Auswählen: erzeugt die Maske aus Farbe oder Helligkeit der angeklickten Stelle.",
  "Pick: creates the mask from the colour or brightness of the clicked spot.",
  "Sélectionner : crée le masque à partir de la couleur ou de la luminosité du point cliqué.")
K("tooltip Selective Painter Window Paint Mode Fill", "Füllen: füllt die zusammenhängende Fläche der Maske.",
  "Fill: fills the connected area of the mask.", "Remplir : remplit la zone connexe du masque.")
K("tooltip Selective Painter Window Brush Mode Fill",
  "Pinsel wächst über ähnliche Nachbarn.", "The brush grows over similar neighbours.",
  "Le pinceau s'étend sur les voisins semblables.")
K("tooltip Selective Painter Window Brush Mode Raycast",
  "Pinsel mit Strahlensuche: hält an Kanten an.", "Ray-cast brush: stops at edges.",
  "Pinceau à lancer de rayons : s'arrête aux contours.")
K("tooltip Selective Painter Window Pick Mode Color", "Auswahl nach Farbe.", "Pick by colour.",
  "Sélection par couleur.")
K("tooltip Selective Painter Window Pick Mode Luminanz", "Auswahl nach Helligkeit.", "Pick by brightness.",
  "Sélection par luminosité.")
K("Size", "Größe", "Size", "Taille")
K("Opacity", "Deckkraft", "Opacity", "Opacité")
K("Edgedetect", "Kantenerkennung", "Edge detection", "Détection des contours")
K("Softness", "Weichheit", "Softness", "Douceur")
T("Toleranz", "Tolerance", "Tolérance")
K("tooltip Selective Painter Window Brush Size", "Größe des Pinsels.", "Size of the brush.", "Taille du pinceau.")
K("tooltip Selective Painter Window Pick Tolerance", "Wie ähnlich Farbe oder Helligkeit für die Auswahl sein müssen.",
  "How similar colour or brightness must be to be picked.",
  "Degré de ressemblance de la couleur ou de la luminosité pour être sélectionnée.")
K("tooltip Selective Painter Window Brush Opacity", "Deckkraft des Pinsels und der Füllung.",
  "Opacity of the brush and of the fill.", "Opacité du pinceau et du remplissage.")
K("tooltip Selective Painter Window Brush Edgedetect", "Wie stark der Pinsel an Kanten im Bild anhält.",
  "How strongly the brush stops at edges in the picture.",
  "À quel point le pinceau s'arrête aux contours de l'image.")
K("tooltip Selective Painter Window Brush Softness", "Weichheit des Pinselrands.", "Softness of the brush edge.",
  "Douceur du bord du pinceau.")

# ---- Mask display and page controls ------------------------------------------------------------
K("Mask opacity", "Maskendeckkraft", "Mask opacity", "Opacité du masque")
K("tooltip Selective Painter Window Mask Opacity", "Wie deutlich die gewählte Maske über dem Bild gezeigt wird.",
  "How clearly the selected mask is shown over the picture.",
  "Avec quelle netteté le masque choisi est affiché sur l'image.")
K("tooltip Selective Painter Window Mask Color", "Farbe, in der die Maske gezeigt wird.",
  "Colour the mask is shown in.", "Couleur d'affichage du masque.")
K("tooltip Selective Painter Window Close", "Schließt das Fenster der lokalen Anpassungen.",
  "Closes the local adjustments window.", "Ferme la fenêtre des réglages locaux.")

# ---- Mask panel --------------------------------------------------------------------------------
K("Mask control", "Maskensteuerung", "Mask control", "Contrôle du masque")
K("tooltip Selective Painter Window Type Select Standard", "Masken für lokale Effekte.",
  "Masks for local effects.", "Masques d'effets locaux.")
K("tooltip Selective Painter Window Type Select Composite", "Masken, die ein anderes Bild einblenden.",
  "Masks that blend in another picture.", "Masques qui incrustent une autre image.")
K("tooltip Selective Painter Window Type Select Texture", "Masken mit einer Textur.", "Masks with a texture.",
  "Masques avec une texture.")
K("tooltip Selective Painter Window Type Select 3D", "Masken für Tiefeneffekte.", "Masks for depth effects.",
  "Masques d'effets de profondeur.")
K("tooltip Selective Painter Window Activate Mask", "Schaltet den Effekt der Maske ein oder aus.",
  "Switches the mask's effect on or off.", "Active ou désactive l'effet du masque.")
K("tooltip Selective Painter Window Subtype Selector", "Wählt die Maske, die bearbeitet wird.",
  "Chooses the mask being edited.", "Choisit le masque en cours de modification.")
K("tooltip Selective Painter Window Remove Mask", "Löscht die Maske mit ihren Einstellungen.",
  "Deletes the mask with its settings.", "Supprime le masque et ses réglages.")
K("Intensity", "Intensität", "Intensity", "Intensité")
K("tooltip Selective Painter Window Mask Intensity", "Stärke des Effekts der Maske.",
  "Strength of the mask's effect.", "Intensité de l'effet du masque.")
K("tooltip Selective Painter Window Layer FX Selector", "Wie das eingeblendete Bild mit dem Bild verrechnet wird.",
  "How the blended-in picture is combined with the picture.",
  "Comment l'image incrustée est combinée avec l'image.")
K("tooltip Selective Painter Window Undo", "Macht den letzten Schritt an der Maske rückgängig.",
  "Undoes the last step on the mask.", "Annule la dernière étape sur le masque.")
K("tooltip Selective Painter Window Invert Mask", "Kehrt die Maske um.", "Inverts the mask.", "Inverse le masque.")
K("tooltip Selective Painter Window Clear Mask", "Leert die Maske.", "Clears the mask.", "Vide le masque.")
K("tooltip Selective Painter Window Erode Mask Light", "Verkleinert die Maske leicht.", "Shrinks the mask slightly.",
  "Réduit légèrement le masque.")
K("tooltip Selective Painter Window Erode Mask Strong", "Verkleinert die Maske stark.", "Shrinks the mask strongly.",
  "Réduit fortement le masque.")
K("tooltip Selective Painter Window Dilate Mask Light", "Vergrößert die Maske leicht.", "Grows the mask slightly.",
  "Agrandit légèrement le masque.")
K("tooltip Selective Painter Window Dilate Mask Strong", "Vergrößert die Maske stark.", "Grows the mask strongly.",
  "Agrandit fortement le masque.")
K("tooltip Selective Painter Window Smooth Mask Light", "Glättet die Maske leicht.", "Smooths the mask slightly.",
  "Lisse légèrement le masque.")
K("tooltip Selective Painter Window Smooth Mask Strong", "Glättet die Maske stark.", "Smooths the mask strongly.",
  "Lisse fortement le masque.")
K("tooltip Selective Painter Window Copy Mask", "Kopiert die Maske in die Zwischenablage der Masken.",
  "Copies the mask to the mask clipboard.", "Copie le masque dans le presse-papiers des masques.")
K("tooltip Selective Painter Window Paste Mask", "Fügt die kopierte Maske ein.", "Pastes the copied mask.",
  "Colle le masque copié.")
K("tooltip Selective Painter Window Save Mask", "Speichert die Maske als Bild.", "Saves the mask as a picture.",
  "Enregistre le masque comme image.")
K("tooltip Selective Painter Window Load Mask", "Lädt ein Bild als Maske.", "Loads a picture as the mask.",
  "Charge une image comme masque.")
K("tooltip Selective Painter Window Defaults", "Setzt die Einstellungen der Maske zurück.",
  "Resets the mask's settings.", "Réinitialise les réglages du masque.")
T("Maske Löschen", "Delete mask", "Supprimer le masque")
T("Soll die Maske inklusive aller Einstellungen gelöscht werden?", "Delete the mask with all its settings?",
  "Supprimer le masque avec tous ses réglages ?")
T("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?",
  "Really reset the settings of this area?", "Réinitialiser vraiment les réglages de cette zone ?")

# The mask names: what each local effect does ("expose_pos" darkens, "expose_neg" brightens).
K("mask_standard_originalblend", "Original einblenden", "Blend in original", "Fondre l'original")
K("mask_standard_expose_pos", "Abdunkeln", "Darken", "Assombrir")
K("mask_standard_expose_neg", "Aufhellen", "Brighten", "Éclaircir")
K("mask_standard_colorize_pos", "Sättigung +", "Saturation +", "Saturation +")
K("mask_standard_colorize_neg", "Sättigung -", "Saturation -", "Saturation -")
K("mask_standard_hueshift", "Farbton verschieben", "Shift hue", "Décaler la teinte")
K("mask_standard_sharpen", "Schärfen", "Sharpen", "Accentuer")
K("mask_standard_blur", "Weichzeichnen", "Blur", "Flouter")
K("mask_standard_details_pos", "Details +", "Details +", "Détails +")
K("mask_standard_details_neg", "Details -", "Details -", "Détails -")
K("mask_standard_contrast_pos", "Kontrast +", "Contrast +", "Contraste +")
K("mask_standard_contrast_neg", "Kontrast -", "Contrast -", "Contraste -")
K("mask_standard_redeyes", "Rote Augen", "Red eyes", "Yeux rouges")
K("mask_standard_beauty", "Hautglättung", "Skin smoothing", "Lissage de la peau")
K("mask_composite_%1", "Bild einblenden %1", "Blend in picture %1", "Incruster l'image %1")
K("mask_texture_%1", "Textur %1", "Texture %1", "Texture %1")
K("mask_3d_depth_map", "Tiefenkarte", "Depth map", "Carte de profondeur")

# ---- Colour wheel ------------------------------------------------------------------------------
K("tooltip Selective Painter Window Color Wheel Grating", "Zeigt das Farbrad in Stufen.",
  "Shows the colour wheel in steps.", "Affiche la roue chromatique par paliers.")
K("tooltip Selective Painter Window Close Color Wheel", "Schließt das Farbrad ohne Auswahl.",
  "Closes the colour wheel without a choice.", "Ferme la roue chromatique sans choix.")

# ---- Radar panel -------------------------------------------------------------------------------
K("Selective Painter Window Radar Collapsible Title", "Übersicht", "Overview", "Vue d'ensemble")
K("tooltip Selective Painter Window Radar Collapsible",
  "Das ganze Bild mit dem sichtbaren Ausschnitt: Klicken oder Ziehen verschiebt ihn, das Mausrad zoomt.",
  "The whole picture with the visible part: a click or drag moves it, the mouse wheel zooms.",
  "L'image entière avec la partie visible : un clic ou un glissement la déplace, la molette zoome.")
K("tooltip Selective Painter Window 1-Zu-1 Zoom", "Zeigt das Bild in Originalgröße (1:1).",
  "Shows the picture at its original size (1:1).", "Affiche l'image à sa taille d'origine (1:1).")
K("tooltip Selective Painter Window Zoom", "Vergrößerung der Ansicht.", "Magnification of the view.",
  "Grossissement de la vue.")
C("CSePa_MainControls", "Zoom", "Zoom", "Zoom", "Zoom")

# Selective painter: the composite and texture pages of the mask panel, the texture
# selector's overlay buttons, the texture database controls and the close button.

# ---- Composite page ---------------------------------------------------------------------------
K("Aspect", "Seitenverhältnis", "Aspect", "Proportions")
K("Scroll horizontal", "Verschieben horizontal", "Scroll horizontal", "Décalage horizontal")
K("Scroll vertical", "Verschieben vertikal", "Scroll vertical", "Décalage vertical")
K("Luminance", "Helligkeit", "Luminance", "Luminosité")
C("CSePa_MaskControls", "Zoom", "Zoom", "Zoom", "Zoom")
K("tooltip Selective Painter Window Composite Image Selector",
  "Klicken, um ein Bild für diese Maske zu wählen.", "Click to choose a picture for this mask.",
  "Cliquer pour choisir une image pour ce masque.")
K("tooltip Selective Painter Window Composite Image Tiling", "Bild kacheln statt einmal einpassen.",
  "Tile the picture instead of fitting it once.", "Répéter l'image en mosaïque au lieu de l'ajuster une fois.")
K("tooltip Selective Painter Window Composite Image Auto Aspect",
  "Seitenverhältnis des Bildes automatisch beibehalten.", "Keep the picture's aspect ratio automatically.",
  "Conserver automatiquement les proportions de l'image.")
K("tooltip Selective Painter Window Composite Image Flip Horizontally", "Bild horizontal spiegeln.",
  "Mirror the picture left to right.", "Retourner l'image horizontalement.")
K("tooltip Selective Painter Window Composite Image Flip Vertically", "Bild vertikal spiegeln.",
  "Flip the picture top to bottom.", "Retourner l'image verticalement.")
K("tooltip Selective Painter Window Composite Image Aspect", "Seitenverhältnis des eingeblendeten Bildes.",
  "Aspect ratio of the blended-in picture.", "Proportions de l'image incrustée.")
K("tooltip Selective Painter Window Composite Image Zoom", "Größe des eingeblendeten Bildes.",
  "Size of the blended-in picture.", "Taille de l'image incrustée.")
K("tooltip Selective Painter Window Composite Image Scroll Horizontal", "Bild nach links oder rechts verschieben.",
  "Move the picture left or right.", "Déplacer l'image vers la gauche ou la droite.")
K("tooltip Selective Painter Window Composite Image Scroll Vertical", "Bild nach oben oder unten verschieben.",
  "Move the picture up or down.", "Déplacer l'image vers le haut ou le bas.")
K("tooltip Selective Painter Window Composite Image Luminance", "Helligkeit des eingeblendeten Bildes.",
  "Brightness of the blended-in picture.", "Luminosité de l'image incrustée.")
T("Bild laden", "Load picture", "Charger l'image")
T("Das Bild \"%1\" konnte nicht geladen werden.", "The picture \"%1\" could not be loaded.",
  "L'image « %1 » n'a pas pu être chargée.")
C("CSePa_MaskControls", "OK", "OK", "OK", "OK")

# ---- Texture page -----------------------------------------------------------------------------
K("tooltip Selective Painter Window Texture Selector", "Klicken, um eine Textur zu wählen.",
  "Click to choose a texture.", "Cliquer pour choisir une texture.")
K("Scale", "Skalierung", "Scale", "Échelle")
K("ScaleH", "Skalierung H", "Scale H", "Échelle H")
K("ScaleV", "Skalierung V", "Scale V", "Échelle V")
K("OffsetH", "Versatz H", "Offset H", "Décalage H")
K("OffsetV", "Versatz V", "Offset V", "Décalage V")
K("Contrast", "Kontrast", "Contrast", "Contraste")
K("GammaR", "Gamma Rot", "Gamma red", "Gamma rouge")
K("GammaG", "Gamma Grün", "Gamma green", "Gamma vert")
K("GammaB", "Gamma Blau", "Gamma blue", "Gamma bleu")
K("Color source", "Farbquelle", "Colour source", "Source de couleur")
K("Specularity", "Glanz", "Specularity", "Brillance")
K("Image structure", "Bildstruktur", "Image structure", "Structure de l'image")
K("Distortion horizontal", "Verzerrung horizontal", "Distortion horizontal", "Distorsion horizontale")
K("Distortion vertical", "Verzerrung vertikal", "Distortion vertical", "Distorsion verticale")
K("tooltip Selective Painter Window Texture Scale", "Größe der Textur.", "Size of the texture.",
  "Taille de la texture.")
K("tooltip Selective Painter Window Texture ScaleH", "Textur horizontal strecken oder stauchen.",
  "Stretch or squeeze the texture horizontally.", "Étirer ou comprimer la texture horizontalement.")
K("tooltip Selective Painter Window Texture ScaleV", "Textur vertikal strecken oder stauchen.",
  "Stretch or squeeze the texture vertically.", "Étirer ou comprimer la texture verticalement.")
K("tooltip Selective Painter Window Texture OffsetH", "Textur nach links oder rechts verschieben.",
  "Move the texture left or right.", "Déplacer la texture vers la gauche ou la droite.")
K("tooltip Selective Painter Window Texture OffsetV", "Textur nach oben oder unten verschieben.",
  "Move the texture up or down.", "Déplacer la texture vers le haut ou le bas.")
K("tooltip Selective Painter Window Texture Luminance", "Helligkeit der Textur.", "Brightness of the texture.",
  "Luminosité de la texture.")
K("tooltip Selective Painter Window Texture Contrast", "Kontrast der Textur.", "Contrast of the texture.",
  "Contraste de la texture.")
K("tooltip Selective Painter Window Texture GammaR", "Gamma des Rotkanals der Textur.",
  "Gamma of the texture's red channel.", "Gamma du canal rouge de la texture.")
K("tooltip Selective Painter Window Texture GammaG", "Gamma des Grünkanals der Textur.",
  "Gamma of the texture's green channel.", "Gamma du canal vert de la texture.")
K("tooltip Selective Painter Window Texture GammaB", "Gamma des Blaukanals der Textur.",
  "Gamma of the texture's blue channel.", "Gamma du canal bleu de la texture.")
K("tooltip Selective Painter Window Texture Color source",
  "Mischung der Farben aus Textur und Bild.", "Mix of the colours of texture and picture.",
  "Mélange des couleurs de la texture et de l'image.")
K("tooltip Selective Painter Window Texture Specularity", "Glanzlichter auf dem Relief der Textur.",
  "Highlights on the texture's relief.", "Reflets sur le relief de la texture.")
K("tooltip Selective Painter Window Texture Image Structure", "Wie stark die Bildstruktur durchscheint.",
  "How strongly the picture's structure shows through.", "Intensité de la structure de l'image visible.")
K("tooltip Selective Painter Window Texture Distortion Horizontal", "Textur horizontal verzerren.",
  "Distort the texture horizontally.", "Déformer la texture horizontalement.")
K("tooltip Selective Painter Window Texture Distortion Vertical", "Textur vertikal verzerren.",
  "Distort the texture vertically.", "Déformer la texture verticalement.")

# ---- Texture selector -------------------------------------------------------------------------
K("tooltip Selective Painter Window Texture Open Additional", "Weitere Knöpfe zeigen.",
  "Show more buttons.", "Afficher d'autres boutons.")
K("tooltip Selective Painter Window Texture Close Additional", "Weitere Knöpfe ausblenden.",
  "Hide the extra buttons.", "Masquer les boutons supplémentaires.")
K("tooltip Selective Painter Window Texture Load", "Bild als Textur in diesen Platz laden.",
  "Load a picture as the texture of this slot.", "Charger une image comme texture de cet emplacement.")
K("tooltip Selective Painter Window Texture Save", "Textur dieses Platzes als Bild speichern.",
  "Save this slot's texture as a picture.", "Enregistrer la texture de cet emplacement comme image.")
K("tooltip Selective Painter Window Texture Delete", "Eigene Textur dieses Platzes löschen.",
  "Delete this slot's own texture.", "Supprimer la texture personnelle de cet emplacement.")
T("Texturdatenbank", "Texture database", "Base de textures")
K("tooltip Selective Painter Window Texture Database Controls",
  "Alle eigenen Texturen als Datenbank laden, speichern oder zurücksetzen.",
  "Load, save or reset all own textures as a database.",
  "Charger, enregistrer ou réinitialiser toutes les textures personnelles comme base.")
K("tooltip Selective Painter Window Texture Load Database", "Texturdatenbank laden.", "Load a texture database.",
  "Charger une base de textures.")
K("tooltip Selective Painter Window Texture Save Database", "Texturdatenbank speichern.", "Save the texture database.",
  "Enregistrer la base de textures.")
K("tooltip Selective Painter Window Texture Reset Database", "Alle eigenen Texturen entfernen.",
  "Remove all own textures.", "Retirer toutes les textures personnelles.")
K("tooltip Selective Painter Window Texture Close Selector", "Auswahl schließen und zum Bild zurückkehren.",
  "Close the selection and return to the picture.", "Fermer la sélection et revenir à l'image.")
C("CSePa_TextureGeneralControls", "Schließen", "Schließen", "Close", "Fermer")
T("Texturdatenbank laden", "Load texture database", "Charger la base de textures")
T("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?", "Replace the current texture database?",
  "Remplacer la base de textures actuelle ?")
T("Texturdatenbank zurücksetzen", "Reset texture database", "Réinitialiser la base de textures")
T("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?", "Reset the current texture database?",
  "Réinitialiser la base de textures actuelle ?")

# Selective painter window: its title. Its error box ("Critical Error") stays untranslated.

K("Selective Painter Window", "Lokale Anpassungen", "Local Adjustments", "Ajustements locaux")

# Selective painter masks written as pictures.

T("Nicht genug RAM zum Speichern verfügbar.",
  "Not enough memory available for saving.",
  "Mémoire insuffisante pour l'enregistrement.")
