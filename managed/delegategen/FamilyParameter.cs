namespace VURurOrodozi.Tools
{
    /// <summary>A parameter of Invoke or of a tuple's constructor, with the type argument it binds to.</summary>
    internal sealed class FamilyParameter
    {
        public string Name;
        public int Position;

        /// <summary>The tuple property that returns it: item1 is Item1, rest is Rest.</summary>
        public string Property
        {
            get { return char.ToUpperInvariant(Name[0]) + Name.Substring(1); }
        }
    }
}
