# -*- coding: utf-8 -*-
# Depth-map exports: the web animation, the movie and the VRML scene.

# ---- Depth-map exports ----------------------------------------------------------------------
T("Web-Animation", "Web animation", "Animation web")
T("Video", "Video", "Vidéo")
T("Zu wenig Speicher für den VRML-Export verfügbar.", "Not enough memory available for the VRML export.",
  "Mémoire insuffisante pour l'export VRML.")
T("Der Ordner kann nicht angelegt werden:", "The folder cannot be created:", "Le dossier ne peut pas être créé :")
T("Die Datei kann nicht geschrieben werden:", "The file cannot be written:", "Le fichier ne peut pas être écrit :")
T("Die Datei existiert bereits. Soll sie ersetzt werden?", "The file already exists. Replace it?",
  "Le fichier existe déjà. Faut-il le remplacer ?")
