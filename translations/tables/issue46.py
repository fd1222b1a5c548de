# -*- coding: utf-8 -*-
# Textures and add-on packages: the system texture catalogue, add-on import, removal and
# report, user textures and texture databases.

C("ProgressWindowTitle", "Systemtexturen werden geladen...", "Systemtexturen werden geladen...",
  "Loading the system textures...", "Chargement des textures système...")

# ---- Add-on import, removal and report (context "HDRMainWindow") ------------------------------
T("Addon importieren", "Import add-on", "Importer un module")
T("Addon entfernen", "Remove add-on", "Supprimer un module")
T("Addon Informationen", "Add-on information", "Informations sur les modules")
T("Addon Information", "Add-on information", "Informations sur les modules")
T("Dieses Addon ist nicht kompatibel zu", "This add-on is not compatible with",
  "Ce module n'est pas compatible avec")
T("Dieses Addon benötigt mindestens die Programmversion", "This add-on needs at least program version",
  "Ce module nécessite au moins la version du programme")
T("Ihre Programmversion ist", "Your program version is", "Votre version du programme est")
T("Addon importiert", "Add-on imported", "Module importé")
T("Das Addon wurde erfolgtreich importiert.", "The add-on was imported successfully.",
  "Le module a été importé avec succès.")
T("NEUSTART erforderlich:", "RESTART required:", "REDÉMARRAGE nécessaire :")
T("NEUSTART erforderlich", "RESTART required", "REDÉMARRAGE nécessaire")
T("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.",
  "To use the add-on, please close the program and start it again.",
  "Pour utiliser le module, veuillez fermer le programme et le redémarrer.")
T("Es konnten keine importierten Addons gefunden werden.", "No imported add-ons were found.",
  "Aucun module importé n'a été trouvé.")
T("Wollen Sie das Addon wirklich entfernen?", "Do you really want to remove the add-on?",
  "Voulez-vous vraiment supprimer le module ?")
T("Addon entfernt", "Add-on removed", "Module supprimé")
T("Das Addon wurde erfolgtreich entfernt.", "The add-on was removed successfully.",
  "Le module a été supprimé avec succès.")
T("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.",
  "This change takes effect the next time the main application starts.",
  "Cette modification prendra effet au prochain démarrage de l'application principale.")
T("Addon", "Add-on", "Module")
T("deaktiviert", "deactivated", "désactivé")
T("erfordert", "requires", "nécessite")
T("veränderte Dateien wurden festgestellt.", "changed files were detected.",
  "des fichiers modifiés ont été détectés.")
T("Aktivierung", "activation", "activation")
T("Deaktivierung", "deactivation", "désactivation")
T("Das Addon konnte nicht importiert werden: die Installationsliste lässt sich nicht schreiben.",
  "The add-on could not be imported: its installation list cannot be written.",
  "Le module n'a pas pu être importé : sa liste d'installation ne peut pas être écrite.")

# ---- User textures ---------------------------------------------------------------------------
C("ProgressWindowTitle", "Texturen erzeugen", "Texturen erzeugen", "Creating textures", "Création des textures")
