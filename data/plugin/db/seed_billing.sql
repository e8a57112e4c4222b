-- Price regions, their VAT rates and the billing constants of the demo catalogue.
INSERT INTO "Priceregions" ("ID", "Name", "Factor", "DefaultVAT", "CurrencySymbol", "CurrencyName") VALUES
    (1, 'PR_NETHERLANDS', 1.0, 21, '€', 'Euro'),
    (2, 'PR_BELGIUM', 1.05, 21, '€', 'Euro'),
    (3, 'PR_GERMANY', 1.0, 19, '€', 'Euro');

INSERT INTO "VATRates" ("PriceRegion", "Percentage", "DefaultRate") VALUES
    (1, 21, 1),
    (1, 9, 0),
    (2, 21, 1),
    (2, 6, 0),
    (3, 19, 1),
    (3, 7, 0);

INSERT INTO "CollectionConstants" ("ID", "Value") VALUES
    ('INSTALL_COST_PERC_DEFAULT', '8'),
    ('MINIMUM_INSTALLATION_COST', '150');
