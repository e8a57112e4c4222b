-- Bodies of the order mails; the program's mail window fills the <#...#> fields.
INSERT INTO "MailTemplates" ("Template_ID", "TemplateText") VALUES
    ('TEXT_PLAIN', 'Order <#order_code#> of <#order_date#>

Please find the order attached.

Remarks:
<#remarks#>

Kind regards,
<#sender#>
'),
    ('TEXT_HTML', '<html><body>
<p>Order <b><#order_code#></b> of <#order_date#></p>
<p>Please find the order attached.</p>
<p>Remarks:<br><#remarks#></p>
<p>Kind regards,<br><#sender#></p>
</body></html>
');
