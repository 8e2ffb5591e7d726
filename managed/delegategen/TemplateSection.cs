namespace VURurOrodozi.Tools
{
    /// <summary>A section of families.template: "@@ &lt;kind&gt; head|member|tail [each-type|each-parameter] [when ...]".</summary>
    internal sealed class TemplateSection
    {
        public string Kind;
        public string Part;
        public string Repeat;
        public string[] When;
        public string Text;
    }
}
