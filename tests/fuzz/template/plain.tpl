; Syntax template for settings files
TITEL=INI
AUTOR=VRK
RELEASE=1.0
HINWEIS=Abschnitte, Schluessel, Kommentare
TYP=INI,CFG,CONF
GANZWORT=1
INTERPUNKTION==:
KLAMMERN=[]
ZEICHENKETTEN="
KSTART1=;
KSTART2=#
; values the settings files know
true
false
yes
no
on
off
