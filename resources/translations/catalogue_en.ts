<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CatalogueProduits</name>
    <message>
        <source>CIBLE</source>
        <translation>TARGET</translation>
    </message>
    <message>
        <source>GAMME</source>
        <translation>RANGE</translation>
    </message>
</context>
<context>
    <name>FicheProduit</name>
    <message>
        <source>CIBLE</source>
        <translation>TARGET</translation>
    </message>
    <message>
        <source>GAMME</source>
        <translation>RANGE</translation>
    </message>
    <message>
        <source>Nom du produit</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>ETAPE</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Contenance</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ingrédient&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Son action&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ingredient&lt;/b&gt;&lt;/p&gt;&lt;p&gt;What it does&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Soin lavant</source>
        <translation>Cleansing treatment</translation>
    </message>
    <message>
        <source>Lotion stimulante</source>
        <translation>Lotion</translation>
    </message>
    <message>
        <source>Booster régénérant</source>
        <translation>Booster</translation>
    </message>
    <message>
        <source>Sérum préparateur</source>
        <translation>Serum</translation>
    </message>
    <message>
        <source>Spray haute tenue et protection</source>
        <translation>Microfibers setting spray</translation>
    </message>
    <message>
        <source>Microfibres de kératine</source>
        <translation>Keratin microfibers</translation>
    </message>
    <message>
        <source>Complémentaire alimentaire activateur #2</source>
        <translation>Hair nutritional supplement phase 2</translation>
    </message>
    <message>
        <source>Complémentaire alimentaire activateur #1</source>
        <translation>Hair nutritional supplement phase 1</translation>
    </message>
</context>
</TS>
