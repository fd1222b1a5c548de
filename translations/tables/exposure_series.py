# -*- coding: utf-8 -*-
# The exposure series: adding, alignment, optimisation, de-ghosting, fusion, project data
# and frame stacking.

# ---- Series: adding, alignment, optimisation, de-ghosting, fusion, project data ------------
T("Bild wird vorbereitet", "Preparing image", "Préparation de l'image")
T("Bilder verkleinern?", "Reduce the images?", "Réduire les images ?")
T("Reduzieren (empfohlen)", "Reduce (recommended)", "Réduire (recommandé)")
T("Trotzdem laden?", "Load anyway?", "Charger quand même ?")
T("Die geladene Bilddatei hat eine zu geringe Auflösung.",
  "The loaded image file has too low a resolution.",
  "Le fichier image chargé a une résolution trop faible.")
T("Die geladene Bilddatei hat nicht die passene Auflösung.",
  "The loaded image file does not have the matching resolution.",
  "Le fichier image chargé n'a pas la résolution correspondante.")
T("Die maximale Anzahl ladbarer Bilddateien ist erreicht.",
  "The maximum number of image files that can be loaded has been reached.",
  "Le nombre maximal de fichiers image chargeables est atteint.")
T("Es konnten nicht alle Bilder geladen werden.", "Not all images could be loaded.",
  "Toutes les images n'ont pas pu être chargées.")
T("Nicht genug physikalischer Speicher vorhanden", "Not enough physical memory available",
  "Mémoire physique insuffisante")
T("Es steht nicht genug Arbeitsspeicher zur Verfügung.", "There is not enough memory available.",
  "La mémoire disponible est insuffisante.")
T("Berechne Bildausrichtung", "Calculating image alignment", "Calcul de l'alignement des images")
T("Masterbild wird temporär umbelichtet", "Master image is temporarily re-exposed",
  "L'image maîtresse est temporairement ré-exposée")
T("wird temporär umbelichtet", "is temporarily re-exposed", "est temporairement ré-exposée")
T("wurde erfolgreich ausgerichtet", "was aligned successfully", "a été alignée avec succès")
T("erreichte keine Verbesserung", "achieved no improvement", "n'a apporté aucune amélioration")
T("benötigt keine Ausrichtung", "needs no alignment", "ne nécessite pas d'alignement")
T("enthält zu wenig Information", "contains too little information", "contient trop peu d'information")
T("enthält einen Leerzeiger", "contains a null pointer", "contient un pointeur nul")
T("nicht genug freier Speicher verfügbar", "not enough free memory available",
  "pas assez de mémoire libre disponible")
T("Unnötige Bereiche werden entfernt", "Removing unneeded borders", "Suppression des bords inutiles")
T("Masterbild wird wieder hergestellt", "Restoring the master image", "Restauration de l'image maîtresse")
T("Erstelle Preview Belichtungsreihe", "Creating the series preview", "Création de l'aperçu de la série")
T("Berechne Belichtungsreihen Optimierung", "Calculating the exposure series optimisation",
  "Calcul de l'optimisation de la série d'expositions")
T("Belichtungen werden ermittelt", "Determining the exposures", "Détermination des expositions")
T("Belichtungsreihen Optimierung abgeschlossen", "Exposure series optimisation finished",
  "Optimisation de la série d'expositions terminée")
T("Ermittle Geisterbilder", "Detecting ghosts", "Détection des images fantômes")
T("Glätte Geisterbildbereiche", "Smoothing ghost areas", "Lissage des zones fantômes")
T("Die Fusion wurde abgebrochen: %1 (Fehler %2).", "The fusion was stopped: %1 (error %2).",
  "La fusion a été interrompue : %1 (erreur %2).")
T("Unbekannter Fusions-Kernel: %1", "Unknown fusion kernel: %1", "Noyau de fusion inconnu : %1")
T("Ungültige Anzahl Bilder in der Projektdatei:", "Invalid number of images in the project file:",
  "Nombre d'images invalide dans le fichier de projet :")
T("Ungültige Bildgröße in der Projektdatei:", "Invalid image size in the project file:",
  "Taille d'image invalide dans le fichier de projet :")
T("Unbekanntes Speicherformat in der Projektdatei", "Unknown storage format in the project file",
  "Format d'enregistrement inconnu dans le fichier de projet")
T("Speichere Projektdatei.", "Saving the project file.", "Enregistrement du fichier de projet.")
T("Belichtungsreihenbild wird komprimiert", "Compressing series image",
  "Compression de l'image de la série")
T("Belichtungsreihenbild wird dekomprimiert", "Decompressing series image",
  "Décompression de l'image de la série")
T("Bitte Geduld", "Please wait", "Veuillez patienter")
T("Dateifehler:", "File error:", "Erreur de fichier :")
T("Eine Datei konnte nicht geschrieben werden", "A file could not be written",
  "Un fichier n'a pas pu être écrit")
T("Die Projektdatei konnte nicht geschrieben werden", "The project file could not be written",
  "Le fichier de projet n'a pas pu être écrit")
T("Projekt gespeichert", "Project saved", "Projet enregistré")
T("Lade Projektdatei.", "Loading the project file.", "Chargement du fichier de projet.")
C("CExposureSeries", "Projekt could not be loaded", "Projekt konnte nicht geladen werden",
  "Project could not be loaded", "Le projet n'a pas pu être chargé")
T("Datei fehlt, ist zu kurz oder beschädigt", "file is missing, too short or damaged",
  "fichier manquant, trop court ou endommagé")
T("Datei enthält mehr Daten als erwartet", "file holds more data than expected",
  "le fichier contient plus de données que prévu")
T("Erzeuge Previewbilder", "Creating preview images", "Création des images d'aperçu")
T("Erzeuge synthetische Bilder", "Creating synthetic images", "Création des images synthétiques")
T("Projekt geladen", "Project loaded", "Projet chargé")

# ---- Frame stacking ----------------------------------------------------------------------
T("Bildsequenz stapeln", "Stack image sequence", "Empiler une séquence d'images")
T("Welche Art von Bildern wollen Sie stapeln?", "Which kind of images do you want to stack?",
  "Quel type d'images voulez-vous empiler ?")
T("Darkframes", "Dark frames", "Images noires")
T("Flatframes", "Flat frames", "Images de plage uniforme")
T("Lightframes", "Light frames", "Images brutes")
T("Masterdark", "Master dark", "Noir maître")
T("Masterflat", "Master flat", "Plage uniforme maîtresse")
T("Masterlight", "Master light", "Image brute maîtresse")
T("MyImage", "MyImage", "MonImage")
T("gestapeltes Bild speichern", "save stacked image", "enregistrer l'image empilée")
T("Das gestapelte Bild konnte nicht gespeichert werden:", "The stacked image could not be saved:",
  "L'image empilée n'a pas pu être enregistrée :")
T("Nicht genug Speicher für das Stacking-Ergebnisbild", "Not enough memory for the stacked result image",
  "Mémoire insuffisante pour l'image empilée")
T("Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5",
  "Image of a different size skipped (%1 x %2 instead of %3 x %4): %5",
  "Image de taille différente ignorée (%1 x %2 au lieu de %3 x %4) : %5")
T("Nicht genug Speicher für die Bildverrechnung", "Not enough memory to combine the images",
  "Mémoire insuffisante pour combiner les images")
T("Gestapeltes Bild einladen", "Load stacked image", "Charger l'image empilée")
T("Wollen Sie das gestapelte Ergebnisbild einladen?", "Do you want to load the stacked result image?",
  "Voulez-vous charger l'image empilée ?")
