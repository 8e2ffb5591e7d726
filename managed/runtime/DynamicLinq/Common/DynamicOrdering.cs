using System.Linq.Expressions;
using System.Runtime.InteropServices;

namespace VURurOrodozi.DynamicLinq.Common
{
    /// <summary>One key of an ordering text: the key expression, the parameter it was parsed over, the direction.</summary>
    public class DynamicOrdering
    {
        [DispId(0)]
        public Expression Selector { get; set; }

        [DispId(1)]
        public ParameterExpression Parameter { get; set; }

        [DispId(2)]
        public bool Ascending { get; set; }
    }
}
