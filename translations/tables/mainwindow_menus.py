# -*- coding: utf-8 -*-
# Main window: menus, tool bars, file filters, the reset questions and the automatically
# saved project.

# ---- Main window ----------------------------------------------------------------------------
T("Belichtungsreihe", "Exposure series", "Série d'expositions")
T("Exif-Informationen", "Exif information", "Informations Exif")
T("HDR-Histogramm", "HDR histogram", "Histogramme HDR")
T("Expertenmodus", "Expert mode", "Mode expert")
T("Timeline Window", "Timeline", "Chronologie")
T("Alle Dateien", "All files", "Tous les fichiers")
T("Nevko-Arvello Projektdatei", "Nevko Arvello project file", "Fichier de projet Nevko Arvello")
K("HomepageURL Nevko PRO", "https://nevko.example/", "https://nevko.example/en/", "https://nevko.example/fr/")
T("Wählen Sie eine Anwendung der 'arvello'-Produktfamilie für die Übertragung.",
  "Choose a program of the 'arvello' product family to send the picture to.",
  "Choisissez un programme de la famille 'arvello' auquel envoyer l'image.")
T("Datei", "File", "Fichier")
T("Projekte...", "Projects...", "Projets...")
T("Bearbeiten", "Edit", "Édition")
T("Ansicht", "View", "Affichage")
T("Styles...", "Styles...", "Styles...")
T("Fontsize...", "Font size...", "Taille de police...")
T("Extras", "Tools", "Outils")
T("Zurücksetzen", "Reset", "Réinitialiser")
T("Addons", "Add-ons", "Extensions")
T("Werkzeugleiste", "Tool bar", "Barre d'outils")
T("Bildfunktionen", "Picture functions", "Fonctions d'image")
T("Zeichenutensilien", "Painting tools", "Outils de dessin")
T("Rahmenfarbe: Ambient", "Frame colour: ambient", "Couleur du cadre : ambiante")
T("Rahmenfarbe: Graukarte", "Frame colour: grey card", "Couleur du cadre : carte grise")
T("Automatisch gespeichertes Projekt", "Automatically saved project", "Projet enregistré automatiquement")
T("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?",
  "An automatically saved project was found. Do you want to load it?",
  "Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?")
T("Interface zurücksetzen", "Reset interface", "Réinitialiser l'interface")
T("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?",
  "Reset all interface settings to their defaults?",
  "Rétablir tous les réglages de l'interface par défaut ?")
T("Berechnungseinstellungen zurücksetzen", "Reset calculation settings", "Réinitialiser les réglages de calcul")
T("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?",
  "Reset all calculation settings to their defaults?",
  "Rétablir tous les réglages de calcul par défaut ?")
T("Kurvendatei speichern", "Save curve file", "Enregistrer le fichier de courbe")
T("Kurvendatei einladen", "Load curve file", "Charger un fichier de courbe")
# The filter's source text is misspelt; the German file shows it correctly.
K("Kuvendatei", "Kurvendatei", "Curve file", "Fichier de courbe")
K("My Curve", "Meine Kurve", "My Curve", "Ma courbe")
T("64-Bit", "64-bit", "64 bits")
