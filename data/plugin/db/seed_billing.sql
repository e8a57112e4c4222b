-- Price regions, their VAT rates and transport costs of the demo catalogue.
-- Factors, rates, amounts and currencies are stand-ins chosen for the demo.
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

-- An order below the minimum amount pays the transport cost; the highest cost
-- of the rows that apply wins.
INSERT INTO "TransportCost" ("RegionID", "TransportCost", "MinimumOrderAmount") VALUES
    (1, 95, 1500),
    (1, 45, 3000),
    (2, 110, 1500),
    (2, 55, 3000),
    (3, 120, 2000);
