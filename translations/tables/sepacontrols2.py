# -*- coding: utf-8 -*-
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
