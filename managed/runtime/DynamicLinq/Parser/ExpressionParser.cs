using System.Collections.Generic;
using System.Globalization;
using System.Linq.Expressions;
using VURurOrodozi.DynamicLinq.Common;

namespace VURurOrodozi.DynamicLinq.Parser
{
    /// <summary>
    /// Reads one expression text, left to right with one token of look-ahead, into a typed expression tree.
    /// One parser serves one parse and is never shared.
    /// </summary>
    public partial class ExpressionParser
    {
        // The types whose simple names are keywords and whose methods an expression may call. Char,
        // Decimal, Guid, Math and Convert name the platform's types: their static methods are what a
        // user writes (Math.Abs, Convert.ToInt32, Char.IsDigit, Decimal.Round), and the operator tables
        // and literal promotion work with the platform's Char and Decimal.
        private static readonly System.Type[] s_predefinedTypes =
        {
            typeof(object), typeof(bool), typeof(char), typeof(string), typeof(sbyte), typeof(byte),
            typeof(short), typeof(ushort), typeof(int), typeof(uint), typeof(long), typeof(ulong),
            typeof(float), typeof(double), typeof(decimal), typeof(System.DateTime), typeof(System.TimeSpan),
            typeof(System.Guid), typeof(System.Math), typeof(System.Convert),
        };

        // The library's own classes of those five names admit their methods too, under the platform's names.
        private static readonly string[] s_libraryValueClasses =
        {
            "VURurOrodozi.Char", "VURurOrodozi.Decimal", "VURurOrodozi.Guid", "VURurOrodozi.Math",
            "VURurOrodozi.Convert",
        };

        private static readonly HashSet<System.Type> s_libraryMethodTypes = LibraryMethodTypes();
        private static readonly HashSet<System.Type> s_predefinedSet = new HashSet<System.Type>(s_predefinedTypes);

        private static readonly Expression s_trueLiteral = Expression.Constant(true);
        private static readonly Expression s_falseLiteral = Expression.Constant(false);
        private static readonly Expression s_nullLiteral = Expression.Constant(null);
        private static readonly Dictionary<string, object> s_predefinedKeywords = CreateKeywords(s_predefinedTypes);

        private const string KeywordIt = "it";
        private const string KeywordIif = "iif";
        private const string KeywordNew = "new";

        // A parent 'it' is the whole identifier "it_" and a number (case-sensitive): names that merely
        // contain that pattern (Unit_1, Audit_2) are members. Returns the digits, or null.
        private static string ParentItDepth(string identifier)
        {
            if (identifier.Length < 4 || !identifier.StartsWith("it_", System.StringComparison.Ordinal))
                return null;
            for (int i = 3; i < identifier.Length; i++)
            {
                if (identifier[i] < '0' || identifier[i] > '9')
                    return null;
            }
            return identifier.Substring(3);
        }

        private readonly Dictionary<string, object> _keywords;
        private readonly Dictionary<string, object> _symbols;
        private IDictionary<string, object> _externals;
        private readonly Dictionary<Expression, string> _literals;
        private readonly List<ParameterExpression> _itStack = new List<ParameterExpression>();
        private readonly HashSet<System.Type> _allowedTypes;  // shared when only the predefined ones
        private readonly string _text;
        private readonly int _textLen;
        private int _textPos;
        private char _ch;
        private Token _token;
        private int _projectionDepth;

        public ExpressionParser(ParameterExpression[] parameters, string expression, object[] values,
                                IEnumerable<System.Type> additionalAllowedTypes)
        {
            if (expression == null)
                throw new System.ArgumentNullException("expression");
            HashSet<System.Type> allowed = null;
            if (additionalAllowedTypes != null)
            {
                foreach (System.Type type in additionalAllowedTypes)
                {
                    if (type == null || s_predefinedSet.Contains(type))
                        continue;
                    if (allowed == null)
                        allowed = new HashSet<System.Type>(s_predefinedTypes);
                    allowed.Add(type);
                }
            }
            // Without types of its own a parse shares the predefined keyword map, which nobody changes.
            _allowedTypes = allowed ?? s_predefinedSet;
            _keywords = allowed == null ? s_predefinedKeywords : CreateKeywords(allowed);
            _symbols = new Dictionary<string, object>(System.StringComparer.OrdinalIgnoreCase);
            _literals = new Dictionary<Expression, string>();
            if (parameters != null)
                ProcessParameters(parameters);
            if (values != null)
                ProcessValues(values);
            _text = expression;
            _textLen = _text.Length;
            SetTextPos(0);
            NextToken();
        }

        /// <summary>The whole text as one expression, promoted exactly to the result type when one is given.</summary>
        [System.Runtime.InteropServices.DispId(0)]
        public Expression Parse(System.Type resultType)
        {
            int exprPos = _token.pos;
            Expression expr = ParseExpression();
            if (resultType != null)
            {
                Expression promoted = PromoteExpression(expr, resultType, true);
                if (promoted == null)
                    throw ParseError(exprPos, ParserMessages.ExpressionTypeMismatch, GetTypeName(resultType));
                expr = promoted;
            }
            ValidateToken(TokenId.End, ParserMessages.SyntaxError);
            return expr;
        }

        /// <summary>The whole text as a list of ordering keys, in the order written.</summary>
        [System.Runtime.InteropServices.DispId(1)]
        public IEnumerable<DynamicOrdering> ParseOrdering()
        {
            var orderings = new List<DynamicOrdering>();
            while (true)
            {
                Expression expr = ParseExpression();
                bool ascending = true;
                if (TokenIdentifierIs("asc") || TokenIdentifierIs("ascending"))
                {
                    NextToken();
                }
                else if (TokenIdentifierIs("desc") || TokenIdentifierIs("descending"))
                {
                    NextToken();
                    ascending = false;
                }
                orderings.Add(new DynamicOrdering { Selector = expr, Parameter = CurrentIt, Ascending = ascending });
                if (_token.id != TokenId.Comma)
                    break;
                NextToken();
            }
            ValidateToken(TokenId.End, ParserMessages.SyntaxError);
            return orderings;
        }

        private ParameterExpression CurrentIt
        {
            get { return _itStack.Count == 0 ? null : _itStack[_itStack.Count - 1]; }
        }

        private static Dictionary<string, object> CreateKeywords(IEnumerable<System.Type> allowedTypes)
        {
            var keywords = new Dictionary<string, object>(System.StringComparer.OrdinalIgnoreCase);
            keywords.Add("true", s_trueLiteral);
            keywords.Add("false", s_falseLiteral);
            keywords.Add("null", s_nullLiteral);
            keywords.Add(KeywordIt, KeywordIt);
            keywords.Add(KeywordIif, KeywordIif);
            keywords.Add(KeywordNew, KeywordNew);
            foreach (System.Type type in allowedTypes)
                keywords.Add(type.Name, type);
            return keywords;
        }

        private static HashSet<System.Type> LibraryMethodTypes()
        {
            var types = new HashSet<System.Type>();
            System.Reflection.Assembly library = typeof(ExpressionParser).Assembly;
            foreach (string name in s_libraryValueClasses)
            {
                System.Type type = library.GetType(name, false, false);
                if (type != null)
                    types.Add(type);
            }
            return types;
        }

        private void ProcessParameters(ParameterExpression[] parameters)
        {
            foreach (ParameterExpression pe in parameters)
            {
                if (pe != null && !string.IsNullOrEmpty(pe.Name))
                    AddSymbol(pe.Name, pe);
            }
            if (parameters.Length == 1 && parameters[0] != null && string.IsNullOrEmpty(parameters[0].Name))
                _itStack.Add(parameters[0]);
        }

        private void ProcessValues(object[] values)
        {
            for (int i = 0; i < values.Length; i++)
            {
                object value = values[i];
                var externals = value as IDictionary<string, object>;
                if (i == values.Length - 1 && externals != null)
                    _externals = externals;
                else
                    AddSymbol("@" + i.ToString(CultureInfo.InvariantCulture), value);
            }
        }

        private void AddSymbol(string name, object value)
        {
            if (_symbols.ContainsKey(name))
                throw ParseError(0, ParserMessages.DuplicateIdentifier, name);
            _symbols.Add(name, value);
        }

        private static System.Exception ParseError(int pos, string format, params object[] args)
        {
            return new ParseError(string.Format(CultureInfo.CurrentCulture, format, args), pos);
        }

        private System.Exception ParseError(string format, params object[] args)
        {
            return ParseError(_token.pos, format, args);
        }
    }
}
