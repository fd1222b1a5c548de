# -*- coding: utf-8 -*-
# Statistics window and the usage report.

# ---- Statistics window and report ---------------------------------------------------------
K("Statistic Window Title", "Nutzungsstatistik", "Usage statistics", "Statistiques d'utilisation")
K("Statistic Exit", "Schließen", "Close", "Fermer")
K("tooltip StatistikWindow verlassen", "Statistikfenster schließen", "Close the statistics window",
  "Fermer la fenêtre des statistiques")
T("Statistik", "Statistics", "Statistiques")
T("Programmstarts", "Program starts", "Démarrages du programme")
T("Laden & Speichern", "Loading & saving", "Chargement et enregistrement")
T("Belichtungsreihen eingeladen", "Exposure series loaded", "Séries d'expositions chargées")
T("Ergebnisbilder gespeichert", "Result images saved", "Images résultantes enregistrées")
T("Bestehende Projekte eingeladen", "Existing projects loaded", "Projets existants chargés")
T("Neue Projekte angelegt", "New projects created", "Nouveaux projets créés")
T("In Belichtungsreihen geladene Bilddateien", "Image files loaded into exposure series",
  "Fichiers image chargés dans des séries d'expositions")
T("Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe", "Average number of image files per exposure series",
  "Nombre moyen de fichiers image par série d'expositions")
T("Höchste Anzahl von Bilddateien in einer Belichtungsreihe", "Largest number of image files in one exposure series",
  "Nombre maximal de fichiers image dans une série d'expositions")
T("Größte geladene Bilddatei (in Megapixel)", "Largest image file loaded (in megapixels)",
  "Plus grand fichier image chargé (en mégapixels)")
T("An Externe Programme übertragene Bilddateien", "Image files sent to external programs",
  "Fichiers image transmis à des programmes externes")
T("An Externe Programme übertragene Belichtungsreihen", "Exposure series sent to external programs",
  "Séries d'expositions transmises à des programmes externes")
T("Vom Plugin importierte Bilddateien", "Image files imported by the plug-in", "Fichiers image importés par le module externe")
T("Gesicherte Wiederherstellungspunkte", "Restore points saved", "Points de restauration enregistrés")
T("Geladene Wiederherstellungspunkte", "Restore points loaded", "Points de restauration chargés")
T("Einzelbilder per Drag & Drop geladen", "Single images loaded by drag and drop",
  "Images isolées chargées par glisser-déposer")
T("Belichtungsreihen per Drag & Drop geladen", "Exposure series loaded by drag and drop",
  "Séries d'expositions chargées par glisser-déposer")
T("Projekte per Drag & Drop geladen", "Projects loaded by drag and drop", "Projets chargés par glisser-déposer")
T("Ordner per Drag & Drop geladen", "Folders loaded by drag and drop", "Dossiers chargés par glisser-déposer")
T("Addons importiert", "Add-ons imported", "Extensions importées")
T("Addons entfernt", "Add-ons removed", "Extensions supprimées")
T("Post-Processing & Voreinstellungen", "Post-processing & presets", "Post-traitement et préréglages")
T("Aufwendigste Berechnung (in Sekunden)", "Longest calculation (in seconds)", "Calcul le plus long (en secondes)")
T("Echtzeit Animationsmodus", "Real-time animation mode", "Mode d'animation en temps réel")
T("Voreinstellungen erzeugt", "Presets created", "Préréglages créés")
T("Voreinstellungen gelöscht", "Presets deleted", "Préréglages supprimés")
T("Voreinstellungen importiert", "Presets imported", "Préréglages importés")
T("Voreinstellungen exportiert", "Presets exported", "Préréglages exportés")
T("Voreinstellungen umbenannt", "Presets renamed", "Préréglages renommés")
T("Preset-Combiner", "Preset combiner", "Combinateur de préréglages")
T("Preset-Gallery erstellt", "Preset galleries created", "Galeries de préréglages créées")
T("Modulnutzung", "Module usage", "Utilisation des modules")
T("Bilddaten-Browser geöffnet", "Image browser opened", "Navigateur d'images ouvert")
T("Stapelverarbeitung geöffnet", "Batch processing opened", "Traitement par lots ouvert")
T("HDR-Painter aktiviert", "HDR painter activated", "Pinceau HDR activé")
T("Bildsequenzplayer geöffnet", "Image sequence player opened", "Lecteur de séquences d'images ouvert")
T("EXIF-Informationen geöffnet", "EXIF information opened", "Informations EXIF ouvertes")
T("Histogramm geöffnet", "Histogram opened", "Histogramme ouvert")
T("Vergleichsfenster geöffnet", "Comparison window opened", "Fenêtre de comparaison ouverte")
T("RAW-Entwicklung geöffnet", "RAW development opened", "Développement RAW ouvert")
T("Kratzer & Sensorfehlerkorrektur geöffnet", "Scratch & sensor defect correction opened",
  "Correction des rayures et défauts du capteur ouverte")
T("lokale Anpassungen geöffnet", "Local adjustments opened", "Retouches locales ouvertes")
T("Verlaufs-Browser geöffnet", "History browser opened", "Navigateur d'historique ouvert")
T("HDR Dynamik Automatik 'Hochkontrast'", "HDR dynamics automatic 'High contrast'",
  "Dynamique HDR automatique « Contraste élevé »")
T("HDR Dynamik Automatik 'Optimal'", "HDR dynamics automatic 'Optimal'", "Dynamique HDR automatique « Optimal »")
T("HDR Dynamik Automatik 'Komprimiert'", "HDR dynamics automatic 'Compressed'",
  "Dynamique HDR automatique « Compressé »")
T("Grenzpixelanzeige angesehen", "Clipped-pixel display viewed", "Affichage des pixels écrêtés consulté")
T("Tiefekarte angesehen", "Depth map viewed", "Carte de profondeur consultée")
T("Web-Präsentationen erzeugt", "Web presentations created", "Présentations web créées")
T("Videos erzeugt", "Videos created", "Vidéos créées")
T("3D-Objekte nach VRML exportiert", "3D objects exported to VRML", "Objets 3D exportés en VRML")
T("Einstellungen geöffnet", "Settings opened", "Réglages ouverts")
T("Hilfe geöffnet", "Help opened", "Aide ouverte")
T("Homepage aufgerufen", "Home page visited", "Page d'accueil consultée")
T("About Fenster angezeigt", "About window shown", "Fenêtre « À propos » affichée")
T("Fenster zurückgesetzt", "Windows reset", "Fenêtres réinitialisées")
T("Zusatzfunktionen", "Additional functions", "Fonctions supplémentaires")
T("Eingangsbilddaten zugeschnitten", "Input images cropped", "Images d'entrée recadrées")
T("Belichtungsreihe horizontal gespiegelt", "Exposure series mirrored horizontally",
  "Série d'expositions retournée horizontalement")
T("Belichtungsreihe vertikal gespiegelt", "Exposure series mirrored vertically",
  "Série d'expositions retournée verticalement")
T("Belichtungsreihe nach links rotiert", "Exposure series rotated left", "Série d'expositions pivotée à gauche")
T("Belichtungsreihe nach rechts rotiert", "Exposure series rotated right", "Série d'expositions pivotée à droite")
T("Verschiebungen nachträglich ausgerichtet", "Shifts aligned afterwards", "Décalages alignés après coup")
T("Rotation nachträglich ausgerichtet", "Rotation aligned afterwards", "Rotation alignée après coup")
T("Zoom nachträglich ausgerichtet", "Zoom aligned afterwards", "Zoom aligné après coup")
