# -*- coding: utf-8 -*-
# Window of the supported RAW cameras: its maker filter, title and buttons.

T("Hersteller:", "Maker:", "Fabricant :")
T("alle Hersteller", "all makers", "tous les fabricants")
T("Suchfilter", "Search filter", "Filtre de recherche")
K("Rawformat Title", "Unterstützte RAW-Kameras", "Supported RAW cameras", "Appareils RAW pris en charge")
K("Tooltip Hersteller wählen",
  "Zeigt nur die Kameras des gewählten Herstellers oder, mit „alle Hersteller“, alle Kameras.",
  "Shows only the cameras of the chosen maker or, with “all makers”, every camera.",
  "N'affiche que les appareils du fabricant choisi ou, avec « tous les fabricants », tous les appareils.")
K("Tooltip Rawformat im Browser öffnen",
  "Öffnet die gezeigte Kameraliste im Web-Browser, zum Drucken oder Nachschlagen.",
  "Opens the camera list shown in the web browser, for printing or reference.",
  "Ouvre la liste d'appareils affichée dans le navigateur web, pour l'imprimer ou la consulter.")
K("Rawformat Window verlassen", "Schließt die Kameraliste.", "Closes the camera list.",
  "Ferme la liste des appareils.")

# The window's title.
K("Rawformat Window Title", "Unterstützte RAW-Kameras", "Supported RAW cameras", "Appareils RAW pris en charge")
