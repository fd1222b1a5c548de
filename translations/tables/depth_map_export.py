# -*- coding: utf-8 -*-
# Output III: the version check and its update box, the news and homepage links, the
# depth-map web animation, the movie and the VRML scene.

# ---- Version check and links ------------------------------------------------------------------
T("Eine neue Version ist verfügbar", "A new version is available", "Une nouvelle version est disponible")
T("Zum Download bitte den Link anklicken", "Please click the link to download",
  "Veuillez cliquer sur le lien pour télécharger")
T("Sie benutze die aktuelle Version", "You are using the current version", "Vous utilisez la version actuelle")
T("Update-Information", "Update information", "Informations de mise à jour")
K("Homepage URL", "CODE_HOMEPAGEURL", "CODE_HOMEPAGEURL", "CODE_HOMEPAGEURL")
K("TolvaneURL", "https://tolvane.example/", "https://tolvane.example/en/", "https://tolvane.example/fr/")
T("Neuigkeiten", "News", "Actualités")

# ---- Depth-map exports ----------------------------------------------------------------------
T("Web-Animation", "Web animation", "Animation web")
T("Video", "Video", "Vidéo")
T("Zu wenig Speicher für den VRML-Export verfügbar.", "Not enough memory available for the VRML export.",
  "Mémoire insuffisante pour l'export VRML.")
T("Der Ordner kann nicht angelegt werden:", "The folder cannot be created:", "Le dossier ne peut pas être créé :")
T("Die Datei kann nicht geschrieben werden:", "The file cannot be written:", "Le fichier ne peut pas être écrit :")
T("Die Datei existiert bereits. Soll sie ersetzt werden?", "The file already exists. Replace it?",
  "Le fichier existe déjà. Faut-il le remplacer ?")
