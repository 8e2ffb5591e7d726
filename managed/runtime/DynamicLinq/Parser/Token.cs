namespace VURurOrodozi.DynamicLinq.Parser
{
    /// <summary>One token: its kind, its exact source text and the index of its first character.</summary>
    internal struct Token
    {
        public TokenId id;
        public string text;
        public int pos;
    }
}
