# -*- coding: utf-8 -*-
# Undo timeline dock: its points, notes and buttons.

# ---- Undo timeline --------------------------------------------------------------------------
K("tooltip Timeline-Punkt einladen",
  "Lädt diesen Undo-Punkt; ungespeicherte Änderungen werden vorher als eigener Undo-Punkt gesichert",
  "Loads this undo point; unsaved changes are kept as an undo point of their own first",
  "Charge ce point d'annulation ; les modifications non enregistrées sont d'abord conservées comme point d'annulation")
K("tooltip Timeline-Notiz editieren",
  "Gibt diesem Undo-Punkt eine Notiz, die statt Datum und Uhrzeit angezeigt wird",
  "Gives this undo point a note, shown instead of its date and time",
  "Donne à ce point d'annulation une note, affichée à la place de la date et de l'heure")
K("tooltip Timeline-Punkt löschen",
  "Löscht diesen Undo-Punkt; die späteren Undo-Punkte rücken nach",
  "Deletes this undo point; the later undo points move up",
  "Supprime ce point d'annulation ; les points suivants avancent")
T("Löschen eines Undo-Punktes", "Delete an undo point", "Supprimer un point d'annulation")
T("Soll dieser Undo-Punkt wirklich gelöscht werden?", "Do you really want to delete this undo point?",
  "Voulez-vous vraiment supprimer ce point d'annulation ?")
T("Notiz eintragen", "Enter a note", "Saisir une note")
T("Geben Sie eine Notiz ein:", "Enter a note:", "Saisissez une note :")
T("Undo-Eintrag", "undo point", "point d'annulation")
T("Undo-Einträge", "undo points", "points d'annulation")
T("verfügbar", "available", "disponibles")
T("Undo-Punkte", "Undo points", "Points d'annulation")
T("Der Undo-Punkt konnte nicht gelöscht werden, weil sich sein Ordner %1 nicht entfernen ließ.",
  "The undo point could not be deleted because its folder %1 could not be removed.",
  "Le point d'annulation n'a pas pu être supprimé, car son dossier %1 n'a pas pu être effacé.")
T("Die Undo-Ordner konnten nicht vollständig neu nummeriert werden. Es werden nur noch die ersten %1 Undo-Punkte angezeigt.",
  "The undo folders could not all be renumbered. Only the first %1 undo points are shown now.",
  "Les dossiers d'annulation n'ont pas tous pu être renumérotés. Seuls les %1 premiers points d'annulation sont encore affichés.")
T("Die Notiz konnte nicht gespeichert werden (%1). Der Undo-Punkt behält seinen bisherigen Text.",
  "The note could not be saved (%1). The undo point keeps its previous text.",
  "La note n'a pas pu être enregistrée (%1). Le point d'annulation garde son texte précédent.")
