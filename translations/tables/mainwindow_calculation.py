# -*- coding: utf-8 -*-
# Main window: opening a series, the calculation slots, the file hand-over and the filter
# plug-in state, the significance test.

# ---- Calculation --------------------------------------------------------------------------
T("Berechne Post Processing", "Calculating post-processing", "Calcul du post-traitement")
C("ProgressWindowTitle", "Tonemapping", "Tonemapping", "Tone mapping", "Mappage de tons")

# ---- Refusals and the filter plug-in state ------------------------------------------------
T("Ladevorgang abgelehnt", "Loading refused", "Chargement refusé")
T("Der Ladevorgang konnte nicht während des Batch ausgeführt werden.",
  "Loading is not possible while a batch is running.",
  "Le chargement est impossible pendant un traitement par lots.")
T("Während einer Berechnung können keine neue Bilddaten geladen werden.",
  "No new pictures can be loaded while a calculation is running.",
  "Aucune nouvelle image ne peut être chargée pendant un calcul.")
T("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.",
  "The picture size cannot be changed in filter plug-in mode.",
  "La taille de l'image ne peut pas être modifiée en mode module de filtre.")
T("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.",
  "New pictures cannot be loaded in filter plug-in mode.",
  "De nouvelles images ne peuvent pas être chargées en mode module de filtre.")
T("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.",
  "Batch processing cannot be started in filter plug-in mode.",
  "Le traitement par lots ne peut pas être lancé en mode module de filtre.")
T("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.",
  "Picture browsers cannot be used in filter plug-in mode.",
  "Les navigateurs d'images ne peuvent pas être utilisés en mode module de filtre.")
T("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.",
  "Pictures from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone program.",
  "Les images du module de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le programme autonome.")
T("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.",
  "In filter plug-in mode, pictures can only be sent back to the filter plug-in.",
  "En mode module de filtre, les images ne peuvent être renvoyées qu'au module de filtre.")
T("Info", "Info", "Info")

# ---- Opening a series ---------------------------------------------------------------------
T("Bildsequenz laden", "Load picture series", "Charger une série d'images")
T("Es können maximal %1 Bilder geladen werden.", "At most %1 pictures can be loaded.",
  "Au plus %1 images peuvent être chargées.")
T("nevko arvello Einzelbild laden", "nevko arvello: load single picture",
  "nevko arvello : charger une image")

# ---- Significance test --------------------------------------------------------------------
T("Methode auswählen?", "Choose a method?", "Choisir une méthode ?")
T("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?",
  "Which method do you want to use for the significance test?",
  "Quelle méthode voulez-vous utiliser pour le test de signification ?")
T("Gewichtsbasiert", "Weight based", "Basée sur les poids")
T("Inhaltsbasiert", "Content based", "Basée sur le contenu")
T("Signifikanz-Prüfung", "Significance test", "Test de signification")
T("Keine ungenutzten Bilder gefunden", "No unused pictures found", "Aucune image inutilisée trouvée")
T("Es konnten keine ungenutzten Bilder gefunden werden.", "No unused pictures could be found.",
  "Aucune image inutilisée n'a pu être trouvée.")
T("Ungenutztes Bild entfernen?", "Remove unused picture?", "Supprimer l'image inutilisée ?")
T("Ungenutzte Bilder entfernen?", "Remove unused pictures?", "Supprimer les images inutilisées ?")
T("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?",
  "Do you want to remove the unused picture found from memory?",
  "Voulez-vous retirer de la mémoire l'image inutilisée trouvée ?")
T("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?",
  "Do you want to remove the unused pictures found from memory?",
  "Voulez-vous retirer de la mémoire les images inutilisées trouvées ?")
T("Entfernen", "Remove", "Supprimer")
T("Nicht signifikante Bilder entfernen...", "Removing insignificant pictures...",
  "Suppression des images non significatives...")
T("Reduzierte Bildasequenz laden?", "Load the reduced picture series?", "Charger la série d'images réduite ?")
T("Wollen Sie die reduzierte Bildsequenz erneut einladen?", "Do you want to load the reduced picture series again?",
  "Voulez-vous recharger la série d'images réduite ?")
T("Neu Laden", "Reload", "Recharger")
T("Nicht neu laden", "Do not reload", "Ne pas recharger")
