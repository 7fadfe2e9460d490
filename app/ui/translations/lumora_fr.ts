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
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Waiting for attribution</source>
        <translation>Attente d'attribution</translation>
    </message>
    <message>
        <source>Unzipping package</source>
        <translation>Décompression du paquet</translation>
    </message>
    <message>
        <source>Extracting browser</source>
        <translation>Extraction navigateur</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non démarré</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>Choose 1-%1 or a button&apos;s first letter [%2]: </source>
        <translation>Choisissez 1-%1 ou la première lettre d'un bouton [%2] : </translation>
    </message>
    <message>
        <source>Please answer with a number from 1 to %1, or press Enter for [%2]</source>
        <translation>Répondez par un nombre de 1 à %1, ou appuyez sur Entrée pour [%2]</translation>
    </message>
    <message>
        <source>answered [%1] %2: no terminal; use --yes to continue without asking</source>
        <translation>réponse [%1] %2 : pas de terminal ; utilisez --yes pour continuer sans confirmation</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- choisi</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motif : %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Cause : %1</translation>
    </message>
    <message>
        <source>Full installer: %1</source>
        <translation>Programme d'installation complet : %1</translation>
    </message>
    <message>
        <source>Finished: the browser was installed</source>
        <translation>Terminé : le navigateur a été installé</translation>
    </message>
    <message>
        <source>Finished: the installed browser was replaced</source>
        <translation>Terminé : le navigateur installé a été remplacé</translation>
    </message>
    <message>
        <source>Finished: the browser is already installed; nothing was replaced</source>
        <translation>Terminé : le navigateur est déjà installé ; rien n'a été remplacé</translation>
    </message>
    <message>
        <source>Finished: %1 Browser %2 is already installed; nothing was replaced</source>
        <translation>Terminé : %1 Browser %2 est déjà installé ; rien n'a été remplacé</translation>
    </message>
    <message>
        <source>%1 Browser %2 (build %3)</source>
        <translation>%1 Browser %2 (compilation %3)</translation>
    </message>
    <message>
        <source>Still waiting for the attribution server (it is tried again after 30 s)</source>
        <translation>Toujours en attente du serveur d'attribution (nouvelle tentative dans 30 s)</translation>
    </message>
    <message>
        <source>The update answer is not signed: the package is checked by MD5 alone</source>
        <translation>La réponse de mise à jour n'est pas signée : le paquet n'est vérifié que par MD5</translation>
    </message>
    <message>
        <source>The log is at %1</source>
        <translation>Le journal est enregistré dans %1</translation>
    </message>
    <message>
        <source>Stopped: nothing was changed.</source>
        <translation>Interrompu : rien n'a été modifié.</translation>
    </message>
</context>
</TS>
