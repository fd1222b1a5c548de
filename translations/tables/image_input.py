# -*- coding: utf-8 -*-
# Reading image files: files that cannot hold their picture or end inside it, decodes that
# run out of memory or that the decoder's confinement ends (context "IExposure"), a
# post-processing preset's work picture without memory; the decoder's warnings and failures
# and the checks of project files.

T("Datei unvollständig oder beschädigt (%1): %2", "File incomplete or damaged (%1): %2",
  "Fichier incomplet ou endommagé (%1) : %2")
T("Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2", "Not enough memory to read the picture (%1): %2",
  "Mémoire insuffisante pour lire l'image (%1) : %2")

# Post-processing preset: the message when the work picture finds no memory.
T("Kritischer Fehler", "Critical error", "Erreur critique")

# The image decoder's confinement: the reason given for a decoder that its system-call
# filter ended (context "IExposure", as the decoder's other reasons).
T("Decoder wegen eines unerlaubten Systemaufrufs beendet", "Decoder ended for a forbidden system call",
  "Décodeur arrêté pour un appel système interdit")

# ---- Image input through the decoder, project checks ---------------------------------------
T('Warnung beim Lesen (%1): %2', 'Warning while reading (%1): %2', 'Avertissement à la lecture (%1) : %2')
T('unbekannter Fehler', 'unknown error', 'erreur inconnue')
T('Datei beschädigt oder nicht lesbar (%1): %2', 'File damaged or unreadable (%1): %2', 'Fichier endommagé ou illisible (%1) : %2')
T('Bild zu groß (%1 x %2 Pixel, höchstens %3 Pixel je Seite): %4', 'Picture too large (%1 x %2 pixels, at most %3 pixels per side): %4', 'Image trop grande (%1 x %2 pixels, au plus %3 pixels par côté) : %4')
T('Nicht genug Arbeitsspeicher für das Bild (%1 MB nötig, %2 MB verfügbar): %3', 'Not enough memory for the picture (%1 MB needed, %2 MB available): %3', "Mémoire insuffisante pour l'image (%1 Mo nécessaires, %2 Mo disponibles) : %3")
T('Bilddecoder nicht gefunden', 'Image decoder not found', "Décodeur d'images introuvable")
T('Bilddecoder lässt sich nicht starten', 'Image decoder cannot be started', "Impossible de démarrer le décodeur d'images")
T('Zeitüberschreitung nach %1 s', 'Timed out after %1 s', 'Délai dépassé après %1 s')
T('Speichergrenze überschritten', 'Memory limit exceeded', 'Limite de mémoire dépassée')
T('Rechenzeit überschritten', 'Processor time exceeded', 'Temps de calcul dépassé')
T('Decoder abgestürzt, Signal %1', 'Decoder crashed, signal %1', 'Le décodeur a planté, signal %1')
T('Decoder beendet, Code %1', 'Decoder ended, code %1', 'Décodeur terminé, code %1')
T('Decoder antwortet nicht', 'Decoder does not answer', 'Le décodeur ne répond pas')
T('ungültige Antwort des Decoders', 'invalid answer from the decoder', 'réponse invalide du décodeur')
T('Bild zu schmal für die Mindestgröße von 250 Pixeln (%1 x %2 Pixel): %3', 'Picture too narrow for the smallest size of 250 pixels (%1 x %2 pixels): %3', 'Image trop étroite pour la taille minimale de 250 pixels (%1 x %2 pixels) : %3')
T('Ungültiger Wert in der Projektdatei:', 'Invalid value in the project file:', 'Valeur invalide dans le fichier de projet :')
T('Projektdatei fehlt, ist leer oder nicht lesbar:', 'Project file missing, empty or unreadable:', 'Fichier de projet manquant, vide ou illisible :')
