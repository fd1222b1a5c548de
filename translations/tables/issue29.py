# -*- coding: utf-8 -*-
# Main-window workflow III: the history of results, source geometry and weight painting.
C("ProgressWindowTitle", "Verlauf aktualisieren", "Verlauf aktualisieren", "Updating history",
  "Mise à jour de l'historique")
C("ProgressWindowTitle", "Bilddaten werden gedreht", "Bilddaten werden gedreht", "Rotating image data",
  "Rotation des données d'image")
C("ProgressWindowTitle", "Bilddaten werden gespiegelt", "Bilddaten werden gespiegelt", "Mirroring image data",
  "Retournement des données d'image")
C("ProgressWindowTitle", "Bilddaten werden zugeschnitten", "Bilddaten werden zugeschnitten",
  "Cropping image data", "Recadrage des données d'image")
C("HDRMainWindow", "Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.",
  "Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.",
  "Not enough memory for this change of the image data. The image data stay unchanged.",
  "Mémoire insuffisante pour cette modification des données d'image. Les données d'image restent inchangées.")
