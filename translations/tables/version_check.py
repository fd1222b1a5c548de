# -*- coding: utf-8 -*-
# The version check and its update box, the news and homepage links.

T("Eine neue Version ist verfügbar", "A new version is available", "Une nouvelle version est disponible")
T("Zum Download bitte den Link anklicken", "Please click the link to download",
  "Veuillez cliquer sur le lien pour télécharger")
T("Sie benutze die aktuelle Version", "You are using the current version", "Vous utilisez la version actuelle")
T("Update-Information", "Update information", "Informations de mise à jour")
K("Homepage URL", "CODE_HOMEPAGEURL", "CODE_HOMEPAGEURL", "CODE_HOMEPAGEURL")
K("TolvaneURL", "https://tolvane.example/", "https://tolvane.example/en/", "https://tolvane.example/fr/")
T("Neuigkeiten", "News", "Actualités")
