-- Bodies of the order mails; the program's mail window fills the <#...#> fields.
-- <#remarks#> brings the order's data with its own "Remarks:" line, so the
-- bodies carry no heading of their own before it.
INSERT INTO "MailTemplates" ("Template_ID", "TemplateText") VALUES
    ('TEXT_PLAIN', 'Order <#order_code#> of <#order_date#>

Please find the order attached.

<#remarks#>

Kind regards,
<#sender#>
'),
    ('TEXT_HTML', '<html><body>
<p>Order <b><#order_code#></b> of <#order_date#></p>
<p>Please find the order attached.</p>
<p><#remarks#></p>
<p>Kind regards,<br><#sender#></p>
</body></html>
');
