# -*- coding: utf-8 -*-
# Presets dock: preset tiles, filters and search, project state, copy, export and import;
# the categories, names and search tags of the shipped presets; the preset tile of the
# calculation slots.

# ---- Tiles ------------------------------------------------------------------------------------
T("Favourit", "Favourite", "Favori")
T("Duplizieren", "Duplicate", "Dupliquer")
T("Umbenennen", "Rename", "Renommer")
T("Löschen", "Delete", "Supprimer")
T("Suchfilter setzen", "Set search filter", "Définir le filtre de recherche")
T("Vergeben Sie einen Suchfilter für diese Voreinstellung.", "Enter a search filter for this preset.",
  "Saisissez un filtre de recherche pour ce préréglage.")
T("Voreinstellung umbenennen", "Rename preset", "Renommer le préréglage")
T("Vergeben sie einen neuen Namen:", "Enter a new name:", "Saisissez un nouveau nom :")
T("Voreinstellung zurücksetzen", "Reset preset", "Réinitialiser le préréglage")
T("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?", "Do you really want to reset the preset \"%1\"?",
  "Voulez-vous vraiment réinitialiser le préréglage « %1 » ?")
T("Voreinstellung kopieren", "Copy preset", "Copier le préréglage")
T("Vergeben sie einen Namen:", "Enter a name:", "Saisissez un nom :")
T("Kopie", "Copy", "Copie")
T("Voreinstellung löschen", "Delete preset", "Supprimer le préréglage")
T("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?", "Do you really want to delete the preset \"%1\"?",
  "Voulez-vous vraiment supprimer le préréglage « %1 » ?")
T("Voreinstellung speichern", "Save preset", "Enregistrer le préréglage")
T("Die Voreinstellung konnte nicht gespeichert werden:", "The preset could not be saved:",
  "Le préréglage n'a pas pu être enregistré :")
T("Die Favoritenliste konnte nicht gespeichert werden.", "The list of favourites could not be saved.",
  "La liste des favoris n'a pas pu être enregistrée.")
K("tooltip Preset Groupbox",
  "Ein Klick auf das Vorschaubild wendet die Voreinstellung auf das Bild an.",
  "A click on the preview applies the preset to the picture.",
  "Un clic sur l'aperçu applique le préréglage à l'image.")

# ---- Filters and search -----------------------------------------------------------------------
T("Alle", "All", "Tous")
T("Natürlich", "Natural", "Naturel")
T("Farben", "Colours", "Couleurs")
T("Monochrome", "Monochrome", "Monochrome")
T("3D", "3D", "3D")
T("Landschaft", "Landscape", "Paysage")
T("Leuchten", "Glow", "Lueur")
T("Favouriten", "Favourites", "Favoris")
K("SearchTag Benutzer", "Eigener Suchtext", "Own search text", "Texte de recherche libre")
K("SearchTag leer", "Kein Suchfilter", "No search filter", "Aucun filtre de recherche")
K("Tooltip PP Preset Suchfilter", "Zeigt nur Voreinstellungen, deren Name oder Suchfilter den Text enthält.",
  "Shows only the presets whose name or search filter contains the text.",
  "N'affiche que les préréglages dont le nom ou le filtre de recherche contient le texte.")
K("Tooltip PP Preset SearchTag Combobox", "Wählt einen vorhandenen Suchfilter als Suchtext.",
  "Chooses an existing search filter as the search text.",
  "Choisit un filtre de recherche existant comme texte de recherche.")

# ---- Title area and help ----------------------------------------------------------------------
T("Preset Import", "Preset import", "Importer des préréglages")
T("Preset Export", "Preset export", "Exporter le préréglage")
K("tooltip Galerie erstellen", "Erstellt eine Galerie des Bildes mit allen gezeigten Voreinstellungen.",
  "Creates a gallery of the picture with every preset shown.",
  "Crée une galerie de l'image avec tous les préréglages affichés.")
K("tooltip PresetBrowser erstellen", "Zeigt das Bild mit allen gezeigten Voreinstellungen nebeneinander.",
  "Shows the picture with every preset shown side by side.",
  "Affiche l'image avec tous les préréglages affichés côte à côte.")
K("tooltip Votreinstellungen kombinieren", "Verbindet zwei Voreinstellungen zu einer neuen.",
  "Joins two presets into a new one.", "Combine deux préréglages en un nouveau.")
K("Tooltip Preset Import", "Übernimmt Voreinstellungsdateien als eigene Voreinstellungen.",
  "Takes preset files in as your own presets.", "Reprend des fichiers de préréglages comme vos propres préréglages.")
K("Tooltip Shop", "Öffnet die Internetseite des Herstellers.", "Opens the publisher's web page.",
  "Ouvre la page web de l'éditeur.")
K("Tooltip Preset Export", "Speichert die gewählte Voreinstellung in eine Datei.",
  "Saves the selected preset to a file.", "Enregistre le préréglage choisi dans un fichier.")
K("HDRPresetsDockWidget nevko",
  "<b>Voreinstellungen</b><br/>Ein Klick auf eine Vorschau wendet die Voreinstellung an. Die Knöpfe filtern "
  "nach Kategorie, das Suchfeld nach Name und Suchfilter.<br/>",
  "<b>Presets</b><br/>A click on a preview applies the preset. The buttons filter by category, the search "
  "field by name and search filter.<br/>",
  "<b>Préréglages</b><br/>Un clic sur un aperçu applique le préréglage. Les boutons filtrent par catégorie, "
  "le champ de recherche par nom et filtre de recherche.<br/>")
K("HDRPresetsDockWidget PresetCombiner",
  "Zwei Voreinstellungen lassen sich zu einer neuen verbinden.<br/>",
  "Two presets can be joined into a new one.<br/>",
  "Deux préréglages peuvent être combinés en un nouveau.<br/>")
K("HDRPresetsDockWidget PresetImportExport",
  "Eigene Voreinstellungen lassen sich exportieren und importieren.",
  "Your own presets can be exported and imported.",
  "Vos propres préréglages peuvent être exportés et importés.")

# ---- Files: copy, export, import --------------------------------------------------------------
T("MyPreset", "MyPreset", "MonPreset")
T("Preset exportieren", "Export preset", "Exporter le préréglage")
T("Die Voreinstellung konnte nicht exportiert werden:", "The preset could not be exported:",
  "Le préréglage n'a pas pu être exporté :")
T("Die Kopie der Voreinstellung konnte nicht geschrieben werden.", "The copy of the preset could not be written.",
  "La copie du préréglage n'a pas pu être écrite.")
T("Presets importieren", "Import presets", "Importer des préréglages")
T("Importierte Presets:", "Imported presets:", "Préréglages importés :")
T("Bereits vorhandene Presets:", "Presets already present:", "Préréglages déjà présents :")
T("Inkompatible Presets:", "Incompatible presets:", "Préréglages incompatibles :")
T("Fehlerhafte Presets:", "Faulty presets:", "Préréglages défectueux :")
T("Zu Addons gehörende Presets:", "Presets belonging to add-ons:", "Préréglages appartenant à des modules :")
K("Preset Import Messagetitle", "Preset-Import", "Preset import", "Importation de préréglages")

# ---- Categories, names and search tags of the shipped presets ---------------------------------
C("PPPresetCategory", "natural", "Natürlich", "Natural", "Naturel")
C("PPPresetCategory", "color", "Farben", "Colours", "Couleurs")
C("PPPresetCategory", "monochrome", "Monochrom", "Monochrome", "Monochrome")
C("PPPresetCategory", "3d", "3D", "3D", "3D")
C("PPPresetCategory", "landscape", "Landschaft", "Landscape", "Paysage")
C("PPPresetCategory", "glow", "Leuchten", "Glow", "Lueur")
C("PPPresetCategory", "user", "Benutzer", "User", "Utilisateur")

C("PPPreset", "Ausgewogen", "Ausgewogen", "Balanced", "Équilibré")
C("PPPreset", "Klare Details", "Klare Details", "Clear details", "Détails nets")
C("PPPreset", "Kräftige Farben", "Kräftige Farben", "Vivid colours", "Couleurs vives")
C("PPPreset", "Warme Töne", "Warme Töne", "Warm tones", "Tons chauds")
C("PPPreset", "Schwarzweiß klassisch", "Schwarzweiß klassisch", "Classic black and white", "Noir et blanc classique")
C("PPPreset", "Sepia", "Sepia", "Sepia", "Sépia")
C("PPPreset", "Tiefe betonen", "Tiefe betonen", "Stress depth", "Accentuer la profondeur")
C("PPPreset", "Tiefenschärfe", "Tiefenschärfe", "Depth of field", "Profondeur de champ")
C("PPPreset", "Abendrot", "Abendrot", "Sunset glow", "Coucher de soleil")
C("PPPreset", "Klarer Himmel", "Klarer Himmel", "Clear sky", "Ciel clair")
C("PPPreset", "Sanftes Leuchten", "Sanftes Leuchten", "Soft glow", "Lueur douce")
C("PPPreset", "Traumlicht", "Traumlicht", "Dream light", "Lumière de rêve")

C("PPPresetCategory", "Alltag", "Alltag", "Everyday", "Quotidien")
C("PPPresetCategory", "Details, scharf", "Details, scharf", "Details, sharp", "Détails, net")
C("PPPresetCategory", "Farbe, kräftig", "Farbe, kräftig", "Colour, vivid", "Couleur, vive")
C("PPPresetCategory", "Sonnenuntergang, warm", "Sonnenuntergang, warm", "Sunset, warm", "Coucher de soleil, chaud")
C("PPPresetCategory", "Schwarzweiß", "Schwarzweiß", "Black and white", "Noir et blanc")
C("PPPresetCategory", "Schwarzweiß, alt", "Schwarzweiß, alt", "Black and white, old", "Noir et blanc, ancien")
C("PPPresetCategory", "Tiefe", "Tiefe", "Depth", "Profondeur")
C("PPPresetCategory", "Tiefe, Unschärfe", "Tiefe, Unschärfe", "Depth, blur", "Profondeur, flou")
C("PPPresetCategory", "Himmel, klar", "Himmel, klar", "Sky, clear", "Ciel, clair")
C("PPPresetCategory", "Leuchten, weich", "Leuchten, weich", "Glow, soft", "Lueur, douce")
C("PPPresetCategory", "Leuchten, Traum", "Leuchten, Traum", "Glow, dream", "Lueur, rêve")

# Main window: the preset tile the calculation slots render (reset and save buttons).

T("Zurücksetzen", "Reset", "Réinitialiser")
T("Einstellungen speichern", "Save settings", "Enregistrer les réglages")

# ---- Preset browser ---------------------------------------------------------------------------
T("Leere Auswahl", "Empty selection", "Sélection vide")
T("Aktuell sind keine Voreinstellungen ausgewählt", "No presets are selected at the moment",
  "Aucun préréglage n'est sélectionné pour le moment")
T("Viele Bilder zur Berechnung", "Many pictures to compute", "Beaucoup d'images à calculer")
T("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?",
  "A great many presets are active for the browser at the moment. Do you really want to compute them all?",
  "Un très grand nombre de préréglages sont actifs pour le navigateur. Voulez-vous vraiment tous les calculer ?")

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
