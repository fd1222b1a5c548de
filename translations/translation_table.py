# -*- coding: utf-8 -*-
"""Translations of the user-interface texts, read by fill_translations.py.

The sources are German texts or translation keys. Rows:
  T(source, english, french)              German text: the German translation is the source
  K(key, german, english, french)         translation key: all three languages given
  C(context, source, german, english, french)  a row for one context only (wins over T/K)
french may be None: the French file then gets the English text.

This file holds the rows the whole program shares: the product name, common words, progress
and loading, the widget kit and the application object. The texts of each window or
subsystem live in a table of their own, translations/tables/<window or subsystem>.py
(tables/README.md says which table takes a new text).
"""

import os

TABLE = {}


def T(source, en, fr=None):
    TABLE[source] = (None, en, fr)


def K(key, de, en, fr=None):
    TABLE[key] = (de, en, fr)


def C(context, source, de, en, fr=None):
    TABLE[(context, source)] = (de, en, fr)


# ---- Product ------------------------------------------------------------------------------
C("Program", "Nevko", "Nevko", "Nevko", "Nevko")
C("Program", "Arvello", "Arvello", "Arvello", "Arvello")

# ---- Common words -------------------------------------------------------------------------
T("OK", "OK", "OK")
T("Ok", "OK", "OK")
T("Abbrechen", "Cancel", "Annuler")
T("Übernehmen", "Apply", "Appliquer")
T("Fortfahren", "Continue", "Continuer")
T("Schließen", "Close", "Fermer")
T("Ja", "Yes", "Oui")
T("Nein", "No", "Non")
T("Warnung", "Warning", "Avertissement")
T("Fehler", "Error", "Erreur")
T("Hinweis", "Note", "Remarque")
T("Information", "Information", "Information")
T("Informationen", "Information", "Informations")
T("aus", "off", "désactivé")
T("an", "on", "activé")
T("hoch", "high", "élevé")
T("gering", "low", "faible")
T("niedrig", "low", "faible")
T("normal", "normal", "normal")
T("schnell", "fast", "rapide")
T("beliebig", "unlimited", "illimité")
T("automatisch", "automatic", "automatique")
T("Stufe", "Level", "Niveau")
T("%", "%", "%")
T(" GB", " GB", " Go")
T(" MB", " MB", " Mo")
T(" %", " %", " %")
T(" px", " px", " px")
T("1", "1", "1")
T("5", "5", "5")
T("10", "10", "10")
T("20", "20", "20")
T("50", "50", "50")
T("100", "100", "100")
T("Megapixel", "Megapixels", "mégapixels")
T("Dateiname", "file name", "nom du fichier")
T("...", "...", "...")

# ---- Progress, loading, model -------------------------------------------------------------
T("Fortschritt", "Progress", "Progression")
T("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren",
  "An error occurred: read the log or continue",
  "Une erreur s'est produite : consultez le journal ou continuez")
T("Ladevorgang", "Loading", "Chargement")
T("Lade Bild", "Loading image", "Chargement de l'image")
T("Prüfe Datei", "Checking file", "Vérification du fichier")
T("Datei ist kein Bild", "The file is not an image", "Le fichier n'est pas une image")
T("Bild einladen", "Load image", "Charger une image")
T("Bilder laden", "Loading images", "Chargement des images")
T("Es steht nicht genügend Arbeitsspeicher zur Verfügung.",
  "There is not enough memory available.",
  "La mémoire disponible est insuffisante.")

# ---- Widget kit ---------------------------------------------------------------------------
K("tooltip LineEdit Clear Button", "Eingabe löschen", "Clear the text", "Effacer le texte")

# ---- Progress window titles --------------------------------------------------------------
T("Belichtungsoptimierung", "Exposure optimisation", "Optimisation de l'exposition")
T("Bildausrichtung", "Image alignment", "Alignement des images")
T("Bildsequenz Stapeln", "Stack image sequence", "Empiler une séquence d'images")
T("Focus-Stack Erzeugung", "Creating the focus stack", "Création de l'empilement de mise au point")

# ---- Application object, splash screen -------------------------------------------------------
T("Betriebssystem", "Operating system", "Système d'exploitation")
T("Client Version", "Client version", "Version du client")
T("Ein schwerwiegender Speicherfehler ist aufgetreten", "A serious memory error has occurred",
  "Une grave erreur de mémoire s'est produite")
T("Ein schwerwiegender Fehler ist aufgetreten", "A serious error has occurred",
  "Une erreur grave s'est produite")
T("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.",
  "A project file was saved - this project will be loaded automatically at the next regular start of the program.",
  "Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.")
T("Initialisiere System", "Initialising system", "Initialisation du système")

# ---- Tables of the windows and subsystems ----------------------------------------------------
# Every translations/tables/*.py holds the texts of one window or subsystem, written with the
# same T, K and C; they are read in name order after the rows above and win over them. Two
# tables that translate one text differently are an error: which of them won would hang on
# the file names, so renaming a table could change a translation unseen.
def load_topic_tables(folder):
    import glob
    import os
    owner = {}

    def checked(add, key_of, path):
        def row(*args):
            key = key_of(*args)
            add(*args)
            first = owner.setdefault(key, (path, TABLE[key]))
            if first[1] != TABLE[key]:
                raise ValueError("%s and %s translate %r differently"
                                 % (os.path.basename(first[0]), os.path.basename(path), key))
        return row

    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        rows = {"T": checked(T, lambda source, *_: source, path),
                "K": checked(K, lambda key, *_: key, path),
                "C": checked(C, lambda context, source, *_: (context, source), path)}
        with open(path, encoding="utf-8") as f:
            exec(compile(f.read(), path, "exec"), rows)


load_topic_tables(os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables"))
