<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<!-- The string table: the keys are the source texts. -->
<context>
    <name>Localizable</name>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Please wait, downloading content</source>
        <translation>Veuillez patienter, téléchargement du contenu</translation>
    </message>
    <message>
        <source>Please wait, optimizing content</source>
        <translation>Veuillez patienter, optimisation du contenu</translation>
    </message>
    <message>
        <source>Please wait, installing</source>
        <translation>Veuillez patienter, installation en cours</translation>
    </message>
    <message>
        <source>Installation progress</source>
        <translation>Progression de l'installation</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Import settings from your current browser</source>
        <translation>Importer les réglages de votre navigateur actuel</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Add to Dock</source>
        <translation>Ajouter au Dock</translation>
    </message>
    <message>
        <source>Set as default browser</source>
        <translation>Définir comme navigateur par défaut</translation>
    </message>
    <message>
        <source>BOTTOM_EULA_AND_PP_TEXT</source>
        <translation>En cliquant sur Installer, vous acceptez les Conditions d'utilisation de %1 et prenez acte de la Politique de confidentialité</translation>
    </message>
    <message>
        <source>EULA_TEXT_TO_HYPERLINK</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message>
        <source>PP_TEXT_TO_HYPERLINK</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Browser could not be installed</source>
        <translation>%1 Browser n'a pas pu être installé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download DMG</source>
        <translation>Télécharger le programme d'installation complet</translation>
    </message>
    <message>
        <source>Browser is already installed &amp; running</source>
        <translation>%1 Browser est déjà installé et ouvert. Quitter %2 Browser pour le réinstaller ?</translation>
    </message>
    <message>
        <source>Abort Reinstall</source>
        <translation>Annuler la réinstallation</translation>
    </message>
    <message>
        <source>Quit Browser &amp; Continue Reinstall</source>
        <translation>Quitter %1 Browser et réinstaller</translation>
    </message>
    <message>
        <source>The installer needs your permission to install Browser for all users</source>
        <translation>Le programme d'installation a besoin de votre autorisation pour installer %1 Browser pour tous les utilisateurs</translation>
    </message>
    <message>
        <source>The installer could not reach the download server. Check the internet connection and try again.</source>
        <translation>Le programme d'installation n'a pas pu joindre le serveur de téléchargement. Vérifiez la connexion à Internet et réessayez.</translation>
    </message>
    <message>
        <source>The download was damaged on its way. Try again to download it anew.</source>
        <translation>Le téléchargement a été endommagé en route. Réessayez pour le télécharger à nouveau.</translation>
    </message>
    <message>
        <source>There is not enough free disk space. Free some space and try again.</source>
        <translation>L'espace disque libre est insuffisant. Libérez de l'espace et réessayez.</translation>
    </message>
    <message>
        <source>The administrator's authorization was refused or cancelled. Try again and enter the name and password of an administrator.</source>
        <translation>L'autorisation de l'administrateur a été refusée ou annulée. Réessayez et saisissez le nom et le mot de passe d'un administrateur.</translation>
    </message>
    <message>
        <source>What was downloaded is not the vendor's browser. Download the browser only from its official site.</source>
        <translation>Ce qui a été téléchargé n'est pas le navigateur de l'éditeur. Ne téléchargez le navigateur que depuis son site officiel.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again later; the log has the details.</source>
        <translation>Une erreur s'est produite. Réessayez plus tard ; le journal contient les détails.</translation>
    </message>
</context>
</TS>
