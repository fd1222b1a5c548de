# -*- coding: utf-8 -*-
# Textures and add-on packages: the system texture catalogue, add-on import, removal and
# report, user textures and texture databases; a user texture from a picture (the three
# questions and their explanations), its export, and the texture database.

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

# ---- Progress titles -------------------------------------------------------------------------
C("ProgressWindowTitle", "Textur erzeugen", "Textur erzeugen", "Creating the texture", "Création de la texture")
C("ProgressWindowTitle", "Texturdatenbank speichern", "Texturdatenbank speichern", "Saving the texture database",
  "Enregistrement de la base de textures")
C("ProgressWindowTitle", "Texturdatenbank einladen", "Texturdatenbank einladen", "Loading the texture database",
  "Chargement de la base de textures")

# ---- Texture from a picture (context "CExposureSeries") --------------------------------------
T("Automatischer Kantenangleich", "Automatic edge matching", "Raccord automatique des bords")
T("Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?",
  "Which method should be used to match the edges automatically?",
  "Quelle méthode faut-il utiliser pour raccorder automatiquement les bords ?")
K("Kantenngleich StencilCopy",
  "\n\nStencilCopy: Entlang der Kanten werden passende Stellen aus dem Bild mit weichem Rand "
  "über die Nahtstellen kopiert. Die Struktur bleibt erhalten; gut für unregelmäßige Motive.",
  "\n\nStencilCopy: matching spots of the picture are copied over the seams with a soft rim. "
  "The structure is kept; good for irregular subjects.",
  "\n\nStencilCopy : des endroits semblables de l'image sont copiés sur les jointures avec un bord doux. "
  "La structure est conservée ; idéal pour les motifs irréguliers.")
K("Kantenngleich Radial",
  "\n\nRadial: Die Bildmitte bleibt unverändert, zu den Rändern und Ecken hin wird weich in eine "
  "versetzte Kopie übergeblendet.",
  "\n\nRadial: the centre of the picture stays as it is; towards the borders and corners it fades softly "
  "into a shifted copy.",
  "\n\nRadial : le centre de l'image reste inchangé ; vers les bords et les coins, il se fond doucement "
  "dans une copie décalée.")
K("Kantenngleich Symmetrie",
  "\n\nSymmetrie: Jede Bildhälfte wird zum Rand hin mit ihrem Spiegelbild gemischt. "
  "Die Kanten passen sicher zusammen, die Textur wirkt jedoch symmetrischer.",
  "\n\nSymmetry: each half of the picture is mixed with its mirror image towards the border. "
  "The edges always fit, but the texture looks more symmetrical.",
  "\n\nSymétrie : chaque moitié de l'image est mélangée à son reflet vers le bord. "
  "Les bords se raccordent toujours, mais la texture paraît plus symétrique.")
K("Kantenngleich Kein",
  "\n\nKein Kantenangleich: Das Bild wird nur auf die Texturgröße gebracht; beim Wiederholen "
  "können Kanten sichtbar sein.",
  "\n\nNo edge matching: the picture is only brought to the texture size; edges may show where it repeats.",
  "\n\nAucun raccord : l'image est seulement mise à la taille de la texture ; des bords peuvent "
  "apparaître là où elle se répète.")
T("StencilCopy", "StencilCopy", "StencilCopy")
T("Radial", "Radial", "Radial")
T("Symmetrie", "Symmetry", "Symétrie")
T("Kein Kantenangleich", "No edge matching", "Aucun raccord")
T("Strukturgröße", "Structure size", "Taille des structures")
T("Welche Art von Strukturen wollen Sie angleichen?", "Which kind of structures do you want to match?",
  "Quel type de structures voulez-vous raccorder ?")
K("Infotext sehr feine Strukturen",
  "\n\nsehr feine Strukturen: kleine Kopierstellen, z. B. für Sand, Putz oder Papier.",
  "\n\nvery fine structures: small copied spots, for example for sand, plaster or paper.",
  "\n\nstructures très fines : petites zones copiées, par exemple pour le sable, le crépi ou le papier.")
K("Infotext feine Strukturen",
  "\n\nfeine Strukturen: mittlere Kopierstellen, z. B. für Stoff, Gras oder Rinde.",
  "\n\nfine structures: medium copied spots, for example for fabric, grass or bark.",
  "\n\nstructures fines : zones copiées moyennes, par exemple pour le tissu, l'herbe ou l'écorce.")
K("Infotext grobe Strukturen",
  "\n\ngrobe Strukturen: große Kopierstellen, z. B. für Steine, Wolken oder Blätter.",
  "\n\ncoarse structures: large copied spots, for example for stones, clouds or leaves.",
  "\n\nstructures grossières : grandes zones copiées, par exemple pour les pierres, les nuages ou les feuilles.")
T("sehr feine Strukturen", "very fine structures", "structures très fines")
T("feine Strukturen", "fine structures", "structures fines")
T("grobe Strukturen", "coarse structures", "structures grossières")
T("Helligkeitsangleich", "Brightness matching", "Égalisation de la luminosité")
T("Soll ein automatischer Helligkeitsangleich durchgeführt werden?",
  "Should the brightness be evened out automatically?",
  "Faut-il égaliser automatiquement la luminosité ?")
K("Infotext automatischer Helligkeitsangleich",
  "\n\nDer Helligkeitsangleich gleicht großflächige Helligkeitsunterschiede (z. B. ein Lichtabfall zu "
  "einer Seite) aus, damit sich die Textur ohne helle und dunkle Bereiche wiederholt.",
  "\n\nBrightness matching evens out large differences in brightness (for example light falling off "
  "towards one side), so that the texture repeats without bright and dark areas.",
  "\n\nL'égalisation compense les grandes différences de luminosité (par exemple une baisse de lumière "
  "d'un côté), afin que la texture se répète sans zones claires et sombres.")
T("Helligkeit angleichen", "Match the brightness", "Égaliser la luminosité")
T("nicht angleichen", "Do not match", "Ne pas égaliser")
T("Die Datei kann nicht als Bild gelesen werden.", "The file cannot be read as a picture.",
  "Le fichier ne peut pas être lu comme une image.")
T("Das Bild ist zu klein für eine Textur (mindestens %1 × %1 Pixel).",
  "The picture is too small for a texture (at least %1 × %1 pixels).",
  "L'image est trop petite pour une texture (au moins %1 × %1 pixels).")
T("Die Textur konnte nicht gespeichert werden.", "The texture could not be saved.",
  "La texture n'a pas pu être enregistrée.")

# ---- Export and texture database (context "HDRMainWindow") -----------------------------------
T("Textur erzeugen", "Create texture", "Créer une texture")
T("Textur als Bilddatei speichern", "Save texture as image file", "Enregistrer la texture comme image")
T("Texturdatenbank einladen", "Load texture database", "Charger une base de textures")
T("Texturdatenbank speichern", "Save texture database", "Enregistrer la base de textures")
T("Texture Database (*.tdb)", "Texture Database (*.tdb)", "Base de textures (*.tdb)")
T("My Texturdatabase", "My texture database", "Ma base de textures")
T("Die Texturdatenbank %1 konnte nicht vollständig eingeladen werden.",
  "The texture database %1 could not be loaded completely.",
  "La base de textures %1 n'a pas pu être chargée entièrement.")
T("Die Datei %1 konnte nicht geschrieben werden.", "The file %1 could not be written.",
  "Le fichier %1 n'a pas pu être écrit.")
