# -*- coding: utf-8 -*-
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
