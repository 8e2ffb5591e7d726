using System.Linq;
using VURurOrodozi.Common;

namespace VURurOrodozi.DynamicLinq.Common
{
    /// <summary>Takes the platform queryable out of what a caller passed as a source.</summary>
    internal static class QueryProviderExtensions
    {
        internal static IQueryable AsQueryable(object source)
        {
            object value = ClrUtils.UnwrapObject(source);
            if (value == null)
                return null;
            var queryable = value as IQueryable;
            if (queryable == null)
                throw new System.InvalidCastException(string.Format(System.Globalization.CultureInfo.CurrentCulture,
                                                                    "An object of type '{0}' is not a queryable sequence",
                                                                    value.GetType().FullName));
            return queryable;
        }
    }
}
