# -*- coding: utf-8 -*-
# The panorama viewer.

K("Panorama Reset", "Zurücksetzen", "Reset", "Réinitialiser")
K("Panorama Automatic", "Automatisch", "Automatic", "Automatique")
K("Panorama Exit", "Schließen", "Close", "Fermer")
K("tooltip Panoramaview reset", "Blickrichtung und Zoom zurücksetzen", "Reset the viewing direction and zoom",
  "Réinitialiser la direction de vue et le zoom")
K("tooltip Panoramaview MouseVertikalInvert", "Senkrechte Mausrichtung umkehren", "Invert the vertical mouse direction",
  "Inverser la direction verticale de la souris")
K("tooltip Panoramaview MouseHorizontalInvert", "Waagrechte Mausrichtung umkehren",
  "Invert the horizontal mouse direction", "Inverser la direction horizontale de la souris")
K("tooltip Panoramaview automatic", "Automatischer Rundgang durch das Panorama", "Automatic tour through the panorama",
  "Visite automatique du panorama")
K("tooltip Panoramaview verlassen", "Den Panorama-Betrachter schließen", "Close the panorama viewer",
  "Fermer la visionneuse de panorama")
T("Die Einstellungen konnten nicht gespeichert werden:", "The settings could not be saved:",
  "Impossible d'enregistrer les réglages :")

# The window's title.
T("Panorama Viewer", "Panorama viewer", "Visionneuse panoramique")
