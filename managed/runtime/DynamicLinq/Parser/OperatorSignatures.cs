namespace VURurOrodozi.DynamicLinq.Parser
{
    // The operand-type lists of each class of operator. Overload resolution runs over the methods of an
    // interface, own methods first and then those of each inherited interface in order; the first level
    // with an applicable signature decides. The parameter names are never used.

    internal interface ILogicalSignatures
    {
        void F(bool x, bool y);
        void F(bool? x, bool? y);
    }

    internal interface IArithmeticSignatures
    {
        void F(int x, int y);
        void F(uint x, uint y);
        void F(long x, long y);
        void F(ulong x, ulong y);
        void F(float x, float y);
        void F(double x, double y);
        void F(decimal x, decimal y);
        void F(int? x, int? y);
        void F(uint? x, uint? y);
        void F(long? x, long? y);
        void F(ulong? x, ulong? y);
        void F(float? x, float? y);
        void F(double? x, double? y);
        void F(decimal? x, decimal? y);
    }

    internal interface IRelationalSignatures : IArithmeticSignatures
    {
        void F(string x, string y);
        void F(char x, char y);
        void F(System.DateTime x, System.DateTime y);
        void F(System.TimeSpan x, System.TimeSpan y);
        void F(char? x, char? y);
        void F(System.DateTime? x, System.DateTime? y);
        void F(System.TimeSpan? x, System.TimeSpan? y);
    }

    internal interface IEqualitySignatures : IRelationalSignatures
    {
        void F(bool x, bool y);
        void F(bool? x, bool? y);
    }

    internal interface IAddSignatures : IArithmeticSignatures
    {
        void F(System.DateTime x, System.TimeSpan y);
        void F(System.TimeSpan x, System.TimeSpan y);
        void F(System.DateTime? x, System.TimeSpan? y);
        void F(System.TimeSpan? x, System.TimeSpan? y);
    }

    internal interface ISubtractSignatures : IAddSignatures
    {
        void F(System.DateTime x, System.DateTime y);
        void F(System.DateTime? x, System.DateTime? y);
    }

    internal interface INegationSignatures
    {
        void F(int x);
        void F(long x);
        void F(float x);
        void F(double x);
        void F(decimal x);
        void F(int? x);
        void F(long? x);
        void F(float? x);
        void F(double? x);
        void F(decimal? x);
    }

    internal interface INotSignatures
    {
        void F(bool x);
        void F(bool? x);
    }

    // The methods an expression may call on a collection, with the type their one argument promotes to.
    internal interface IEnumerableSignatures
    {
        void Where(bool predicate);
        void FirstOrDefault(bool predicate);
        void FirstOrDefault();
        void Any();
        void Any(bool predicate);
        void All(bool predicate);
        void Count();
        void Count(bool predicate);
        void Min(object selector);
        void Max(object selector);
        void Sum(int selector);
        void Sum(int? selector);
        void Sum(long selector);
        void Sum(long? selector);
        void Sum(float selector);
        void Sum(float? selector);
        void Sum(double selector);
        void Sum(double? selector);
        void Sum(decimal selector);
        void Sum(decimal? selector);
        void Average(int selector);
        void Average(int? selector);
        void Average(long selector);
        void Average(long? selector);
        void Average(float selector);
        void Average(float? selector);
        void Average(double selector);
        void Average(double? selector);
        void Average(decimal selector);
        void Average(decimal? selector);
        void Contains(int item);
        void Contains(int? item);
        void Contains(long item);
        void Contains(long? item);
        void Contains(float item);
        void Contains(float? item);
        void Contains(double item);
        void Contains(double? item);
        void Contains(decimal item);
        void Contains(decimal? item);
        void Contains(string item);
    }
}
