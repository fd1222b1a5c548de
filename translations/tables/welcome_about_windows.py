# -*- coding: utf-8 -*-
# Welcome and about windows, and the welcome text of the start screen.

# ---- Welcome window -----------------------------------------------------------------------
K("tooltip Checkbox immer anzeigen", "Zeigt dieses Fenster bei jedem Programmstart.",
  "Shows this window every time the program starts.",
  "Affiche cette fenêtre à chaque démarrage du programme.")
K("Welcome verlassen", "Willkommensfenster schließen", "Close the welcome window",
  "Fermer la fenêtre de bienvenue")

# ---- About window -------------------------------------------------------------------------
K("About Groupbox Version", "Version", "Version", "Version")
K("About Groupbox Credits", "Danksagungen", "Credits", "Remerciements")
K("About Groupbox License", "Lizenzen", "Licences", "Licences")
K("About verlassen", "Fenster schließen", "Close the window", "Fermer la fenêtre")

# The legal text follows the version line "<H4>Nevko Arvello - V... - " and closes its
# heading; the window replaces CODE_HOMEPAGEURL by the homepage address.
_LEGAL = ('{rights}</H4>'
          '<p>{text} <a href="CODE_HOMEPAGEURL">CODE_HOMEPAGEURL</a></p>')
K("NEVKO About copyright text & links",
  _LEGAL.format(rights="© die Nevko-Entwickler", text="Alle Rechte vorbehalten. Neuigkeiten und Hilfe:"),
  _LEGAL.format(rights="© the Nevko developers", text="All rights reserved. News and help:"),
  _LEGAL.format(rights="© les développeurs de Nevko", text="Tous droits réservés. Actualités et aide :"))

_CREDITS = ('<p>{intro}</p><ul>'
            '<li>{qt}</li>'
            '<li>{freeimage}: LibJPEG, LibPNG, LibTIFF, OpenEXR, OpenJPEG, LibRaw, LibWebP, JPEG XR, zlib</li>'
            '</ul><p>{ijg}</p>')
K("About credits Liste",
  _CREDITS.format(
      intro="Nevko baut auf der Arbeit vieler auf. Unser Dank gilt:",
      qt="The Qt Company und den Mitwirkenden von Qt",
      freeimage="dem FreeImage-Projekt (Floris van den Berg, Hervé Drolon und Mitwirkende) "
                "und den Bibliotheken, die es nutzt",
      ijg="Diese Software beruht zum Teil auf der Arbeit der Independent JPEG Group."),
  _CREDITS.format(
      intro="Nevko builds on the work of many. Our thanks go to:",
      qt="The Qt Company and the contributors to Qt",
      freeimage="the FreeImage project (Floris van den Berg, Hervé Drolon and contributors) "
                "and the libraries it uses",
      ijg="This software is based in part on the work of the Independent JPEG Group."),
  _CREDITS.format(
      intro="Nevko s'appuie sur le travail de nombreuses personnes. Nos remerciements vont à :",
      qt="The Qt Company et aux contributeurs de Qt",
      freeimage="au projet FreeImage (Floris van den Berg, Hervé Drolon et contributeurs) "
                "et aux bibliothèques qu'il utilise",
      ijg="Ce logiciel est basé en partie sur les travaux de l'Independent JPEG Group."))

_LICENSES = ('<b>Qt 6</b> – GNU Lesser General Public License v3 (LGPL v3): '
             '<a href="https://www.gnu.org/licenses/lgpl-3.0.html">www.gnu.org/licenses/lgpl-3.0.html</a>, '
             '{source} <a href="https://www.qt.io/">www.qt.io</a><br>'
             '<b>FreeImage 3.18</b> – FreeImage Public License 1.0 {or} GNU General Public License '
             '(GPL v2/v3): <a href="https://freeimage.sourceforge.io/">freeimage.sourceforge.io</a><br>'
             '<b>{icons}</b> – {icons_text}')
K("About License Liste",
  _LICENSES.format(
      source="Quelltext:", **{"or": "oder"}, icons="Symbole",
      icons_text="für Nevko gezeichnet (Symbolthemen „nevko“ und „silk“) und Teil des Programms; "
                 "wo das Symbolthema der Arbeitsumgebung ein Symbol liefert, gilt dessen Lizenz."),
  _LICENSES.format(
      source="source code:", **{"or": "or"}, icons="Icons",
      icons_text="drawn for Nevko (icon themes “nevko” and “silk”) and part of the program; where "
                 "the desktop's icon theme supplies an icon, that theme's licence applies."),
  _LICENSES.format(
      source="code source :", **{"or": "ou"}, icons="Icônes",
      icons_text="dessinées pour Nevko (thèmes d'icônes « nevko » et « silk ») et partie du programme ; "
                 "lorsque le thème d'icônes du bureau fournit une icône, la licence de ce thème s'applique."))

# ---- Start screen -------------------------------------------------------------------------
# The welcome text of the start screen: an HTML page kept in the translation files. The
# window replaces "startup.png" by the start-up picture's name, the Windows-style picture
# folder by "../images/" and CODE_HOMEPAGEURL by the homepage address of the link file.
_WELCOME = (
    '<html><body>'
    '<table width="100%" cellpadding="12"><tr><td align="center">'
    '<img src="images\\startup.png"></td></tr></table>'
    '<h2 align="center">{title}</h2>'
    '<p align="center">{intro}</p>'
    '<table align="center" cellpadding="6">'
    '<tr><td><b>{load}</b></td><td>{load_text}</td></tr>'
    '<tr><td><b>{project}</b></td><td>{project_text}</td></tr>'
    '<tr><td><b>{browser}</b></td><td>{browser_text}</td></tr>'
    '<tr><td><b>{batch}</b></td><td>{batch_text}</td></tr>'
    '</table>'
    '<p align="center"><a href="CODE_HOMEPAGEURL">CODE_HOMEPAGEURL</a></p>'
    '</body></html>')

K("Nevko Arvello Start",
  _WELCOME.format(
      title="Willkommen bei Nevko Arvello",
      intro="Nevko vereint eine Serie von Fotos einer Szene zu einem Bild: durchgehend scharf "
            "(Focus-Stacking) oder mit Zeichnung in Lichtern und Schatten (Belichtungsfusion).",
      load="Bildsequenz laden...", load_text="Fotos einer Serie öffnen, ausrichten und verrechnen.",
      project="Projekt öffnen...", project_text="Eine gespeicherte Arbeit mit allen Einstellungen fortsetzen.",
      browser="Bildsequenz-Browser...", browser_text="Einen Ordner durchsehen und Serien darin finden.",
      batch="Stapelverarbeitung...", batch_text="Alle Serien eines Ordners unbeaufsichtigt verarbeiten."),
  _WELCOME.format(
      title="Welcome to Nevko Arvello",
      intro="Nevko merges a series of photos of one scene into one picture: sharp throughout "
            "(focus stacking) or with detail in highlights and shadows (exposure fusion).",
      load="Load image sequence...", load_text="Open the photos of a series, align and merge them.",
      project="Open project...", project_text="Continue saved work with all its settings.",
      browser="Image sequence browser...", browser_text="Look through a folder and find the series in it.",
      batch="Batch processing...", batch_text="Process every series of a folder unattended."),
  _WELCOME.format(
      title="Bienvenue dans Nevko Arvello",
      intro="Nevko réunit une série de photos d'une même scène en une seule image : nette de bout "
            "en bout (empilement de mise au point) ou détaillée dans les hautes lumières et les "
            "ombres (fusion d'expositions).",
      load="Charger une séquence d'images...", load_text="Ouvrir les photos d'une série, les aligner et les fusionner.",
      project="Ouvrir un projet...", project_text="Reprendre un travail enregistré avec tous ses réglages.",
      browser="Navigateur de séquences...", browser_text="Parcourir un dossier et y trouver les séries.",
      batch="Traitement par lots...", batch_text="Traiter sans surveillance toutes les séries d'un dossier."))

# The window's title.
T("Über Nevko Arvello", "About Nevko Arvello", "À propos de Nevko Arvello")
T("Willkommen", "Welcome", "Bienvenue")
